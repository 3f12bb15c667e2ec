#pragma once

#include "core/analysis/site_search.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

class QWidget;

namespace orbicle {

class PlasmidManager;

inline constexpr const char* kSiteScanMessage =
    "The sequence is being scanned for Restriction Sites.";

/// The progress shown while a sequence is searched for restriction sites: a gauge over the
/// enzymes and a Cancel button. While it is up the rest of the program takes no input; the
/// search keeps the window alive through the callback, which also reports Cancel.
class SiteSearchProgressDialog {
  public:
    explicit SiteSearchProgressDialog(QWidget* parent);
    ~SiteSearchProgressDialog();
    SiteSearchProgressDialog(const SiteSearchProgressDialog&) = delete;
    SiteSearchProgressDialog& operator=(const SiteSearchProgressDialog&) = delete;

    /// Moves the gauge to enzyme `index` of `count`, handles waiting window events, and
    /// returns false once Cancel was pressed.
    bool step(std::size_t index, std::size_t count);
    /// The callback for the site search.
    SiteSearchProgress callback();

    QProgressDialog* dialog() const { return dialog_; }

  private:
    QPointer<QProgressDialog> dialog_;
    QElapsedTimer sinceEvents_;
};

/// Brings the plasmid's site matches up to date. Does nothing and returns false when the
/// plasmid has no sequence or a length of 0. Loads the enzyme list when needed; returns true
/// at once when the last search is still valid, else searches with the progress dialog and
/// returns false when the user cancelled.
bool scanForSites(PlasmidManager& plasmid, QWidget* parent);

} // namespace orbicle
