/*
 * Assembles the Plasmid Options sheet from a Dimensions page and three PlasmidOptionsPage
 * instances, Drawing, Markers and Arcs. Each page is bound to its own fields of the same options
 * object. runPlasmidOptionsSheet gives the pages a copy and assigns it back only when the sheet is
 * confirmed, so cancelling leaves the caller's options as they were.
 */
#include "gui/map/plasmid_options_sheet.h"

#include "gui/app/command_ids.h"
#include "gui/controls/property_sheet.h"
#include "gui/map/dimensions_page.h"
#include "gui/map/plasmid_options_page.h"

namespace orbicle {

void addPlasmidOptionsPages(PropertySheet& sheet, PlasmidOptions& options) {
    sheet.addPage(new DimensionsPage(options));

    auto* drawing = new PlasmidOptionsPage(QStringLiteral("Drawing"), options);
    // Control ids repeat across pages and only name controls within one page. For example, 1103 is
    // Opaque Background here and Precise Markers on the Markers page.
    drawing->addThickness(816, QStringLiteral("&Line Thickness"),
                          &PlasmidOptions::plasmidLineWidth);
    drawing->addColor(1009, QStringLiteral("Line &Color"), &PlasmidOptions::plasmidLineColor);
    drawing->addColor(817, QStringLiteral("Back&ground Color"), &PlasmidOptions::backgroundColor);
    drawing->addCheck(1102, QStringLiteral("&Box Printout"), &PlasmidOptions::boxPrintout);
    drawing->addCheck(1103, QStringLiteral("O&paque Background"),
                      &PlasmidOptions::opaqueBackground);
    sheet.addPage(drawing);

    auto* markers = new PlasmidOptionsPage(QStringLiteral("Markers"), options);
    markers->addThickness(816, QStringLiteral("&Line Thickness"), &PlasmidOptions::markerLineWidth);
    markers->addColor(1009, QStringLiteral("Line &Color"), &PlasmidOptions::markerColor);
    markers->addCheck(1101, QStringLiteral("&Numbered Labels"),
                      &PlasmidOptions::markerNumberedLabels);
    markers->addCheck(1103, QStringLiteral("&Precise Markers"), &PlasmidOptions::preciseMarkers);
    sheet.addPage(markers);

    auto* arcs = new PlasmidOptionsPage(QStringLiteral("Arcs"), options);
    arcs->addThickness(816, QStringLiteral("&Line Thickness"), &PlasmidOptions::arcLineWidth);
    arcs->addColor(1009, QStringLiteral("Line &Color"), &PlasmidOptions::arcLineColor);
    arcs->addColor(817, QStringLiteral("O&utline Color"), &PlasmidOptions::arcOutlineColor);
    arcs->addCheck(1101, QStringLiteral("&Numbered Labels"), &PlasmidOptions::arcNumberedLabels);
    arcs->addCheck(1104, QStringLiteral("&Arcs Outside"), &PlasmidOptions::arcsOutside);
    sheet.addPage(arcs);
}

bool runPlasmidOptionsSheet(PlasmidOptions& options, QWidget* parent) {
    // Every page writes into this copy, and options is assigned only after run() returns true.
    PlasmidOptions edited = options;
    PropertySheet sheet(QStringLiteral("Plasmid Options"), parent, kCmPlasmidOptions);
    addPlasmidOptionsPages(sheet, edited);
    if (!sheet.run())
        return false;
    options = edited;
    return true;
}

} // namespace orbicle
