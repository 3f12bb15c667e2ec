/*
 * Runs the global properties sheet on a copy of the options. The four pages write straight into
 * that copy, so Cancel leaves the caller's options untouched. On OK only the arc switch and each
 * font's face, size and colour are copied back.
 */
#include "gui/map/global_properties_sheet.h"

#include "gui/app/command_ids.h"
#include "gui/controls/font_page.h"
#include "gui/controls/property_sheet.h"
#include "gui/map/global_options_page.h"

namespace orbicle {

namespace {

// The target's other font fields keep their values; only these three are taken from the edited
// copy.
void copyChosen(FontDescr& target, const FontDescr& chosen) {
    target.faceName = chosen.faceName;
    target.size = chosen.size;
    target.color = chosen.color;
}

} // namespace

void addGlobalPropertiesPages(PropertySheet& sheet, GlobalOptions& options) {
    sheet.addPage(new GlobalOptionsPage(options));
    sheet.addPage(new FontPage(QStringLiteral("Text Font"), options.textFont));
    sheet.addPage(new FontPage(QStringLiteral("Marker Font"), options.markerFont));
    sheet.addPage(new FontPage(QStringLiteral("Arc Font"), options.arcFont));
}

bool runGlobalPropertiesSheet(GlobalOptions& options, QWidget* parent) {
    GlobalOptions edited = options;
    PropertySheet sheet(QStringLiteral("Orbicle Properties"), parent);
    addGlobalPropertiesPages(sheet, edited);
    // A false result from run is treated as Cancel, and nothing is copied back.
    if (!sheet.run())
        return false;
    options.geometricArcs = edited.geometricArcs;
    copyChosen(options.textFont, edited.textFont);
    copyChosen(options.markerFont, edited.markerFont);
    copyChosen(options.arcFont, edited.arcFont);
    return true;
}

} // namespace orbicle
