#pragma once

#include <QSize>
#include <QString>

class QPainter;
class QPrinter;

namespace orbicle {

class PlasmidManager;

/// Prints a plasmid's map on one page at true size, its origin at the page centre: one map
/// unit is 1/1440 inch on paper and a map larger than the page is clipped, not scaled.
class TPlasmidPrintout {
  public:
    TPlasmidPrintout(QString title, const PlasmidManager& plasmid)
        : title_(std::move(title)), plasmid_(plasmid) {}

    const QString& title() const { return title_; }
    /// Prints the page; returns the number of pages printed (0 when the printer failed).
    int printTo(QPrinter& printer) const;
    /// Draws the page on a painter whose device is `pagePixels` large at the resolution given.
    /// With Box Printout a frame symmetric about the origin surrounds the map.
    void paintPage(QPainter& painter, QSize pagePixels, int dpiX, int dpiY) const;

  private:
    QString title_;
    const PlasmidManager& plasmid_;
};

} // namespace orbicle
