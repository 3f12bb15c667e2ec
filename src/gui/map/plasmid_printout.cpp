/*
 * Wraps a MapPrintout built from the document's plasmid, its draw options and the screen measurer,
 * and adds the print job's title. Painting and printing are forwarded to it, and printTo names the
 * job before printing.
 */
#include "gui/map/plasmid_printout.h"

#include "gui/app/plasmid_document.h"
#include "gui/map/map_painting.h"
#include "render/map_picture.h"

#include <QPrinter>

namespace orbicle {

PlasmidPrintout::PlasmidPrintout(QString title, const PlasmidDocument& document)
    : title_(std::move(title)),
      printout_(document.plasmid(), drawOptionsOf(document), screenMeasurer()) {}

void PlasmidPrintout::paintPage(QPainter& painter, QSize pagePixels, int dpiX, int dpiY,
                                int page) const {
    printout_.paintPage(painter, pagePixels, dpiX, dpiY, page);
}

int PlasmidPrintout::printTo(QPrinter& printer) const {
    printer.setDocName(title_);
    return printout_.printTo(printer);
}

} // namespace orbicle
