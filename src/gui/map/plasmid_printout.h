#pragma once

#include "render/map_printout.h"

#include <QSize>
#include <QString>

class QPainter;
class QPrinter;

namespace orbicle {

class PlasmidDocument;

/// The Print command's printout of a document's map, in the document's layout (see
/// MapPrintout): the print job's title and the pages.
class PlasmidPrintout {
  public:
    PlasmidPrintout(QString title, const PlasmidDocument& document);

    const QString& title() const { return title_; }
    /// Prints every page; returns the number of pages printed (0 when the printer failed).
    int printTo(QPrinter& printer) const;
    /// Draws one page on a painter whose device is `pagePixels` large at the resolution given.
    void paintPage(QPainter& painter, QSize pagePixels, int dpiX, int dpiY, int page = 1) const;

  private:
    QString title_;
    MapPrintout printout_;
};

} // namespace orbicle
