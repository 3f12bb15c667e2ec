#include "gui/analysis/site_search_progress.h"

#include "core/analysis/enzyme_list.h"
#include "core/model/plasmid_manager.h"
#include "gui/analysis/enzyme_list_holder.h"

#include <QApplication>
#include <climits>

namespace orbicle {

namespace {

/// Window events are handled at most this often while the search runs, so that a long list
/// of short patterns is not slowed down by the event loop.
constexpr qint64 kEventIntervalMs = 30;

int gaugeValue(std::size_t value) {
    return value > std::size_t(INT_MAX) ? INT_MAX : int(value);
}

} // namespace

SiteSearchProgressDialog::SiteSearchProgressDialog(QWidget* parent)
    : dialog_(new QProgressDialog(QString::fromLatin1(kSiteScanMessage), QStringLiteral("Cancel"),
                                  0, 0, parent)) {
    dialog_->setWindowTitle(QStringLiteral("Scanning"));
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    dialog_->show();
    QApplication::processEvents();
    sinceEvents_.start();
}

SiteSearchProgressDialog::~SiteSearchProgressDialog() {
    delete dialog_.data();
}

bool SiteSearchProgressDialog::step(std::size_t index, std::size_t count) {
    if (!dialog_)
        return false;
    // A modal progress dialog handles window events in setValue, so the gauge moves only
    // every few milliseconds.
    const bool newRange = dialog_->maximum() != gaugeValue(count);
    if (newRange || index == 0 || sinceEvents_.elapsed() >= kEventIntervalMs) {
        if (newRange)
            dialog_->setRange(0, gaugeValue(count));
        dialog_->setValue(gaugeValue(index));
        QApplication::processEvents();
        sinceEvents_.restart();
    }
    return dialog_ && !dialog_->wasCanceled();
}

SiteSearchProgress SiteSearchProgressDialog::callback() {
    return [this](std::size_t index, std::size_t count) { return step(index, count); };
}

bool scanForSites(PlasmidManager& plasmid, QWidget* parent) {
    if (plasmid.length == 0 || !plasmid.sequence)
        return false;
    const EnzymeList& enzymes = loadedEnzymeList();
    SequenceData& sequence = *plasmid.sequence;
    if (!sequence.rescanNeeded && sequence.cutCounts.size() == enzymes.count())
        return true;
    // Whatever the sequence said before, a search that is cancelled leaves partial results.
    sequence.rescanNeeded = true;
    SiteSearchProgressDialog progress(parent);
    return findAllSites(sequence, enzymes, plasmid.linear ? Topology::Linear : Topology::Circular,
                        progress.callback());
}

} // namespace orbicle
