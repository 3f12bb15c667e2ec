#pragma once

#include "core/model/global_options.h"

class QWidget;

namespace orbicle {

class PropertySheet;

/// Fills a sheet with the "Options", "Text Font", "Marker Font" and "Arc Font" pages.
void addGlobalPropertiesPages(PropertySheet& sheet, GlobalOptions& options);

/// "Orbicle Properties" on a copy of the options. On OK the geometric-arcs switch and the face,
/// size and colour of the three fonts are copied back and true returned.
bool runGlobalPropertiesSheet(GlobalOptions& options, QWidget* parent);

} // namespace orbicle
