#pragma once

#include "core/model/plasmid_options.h"

class QWidget;

namespace orbicle {

class PropertySheet;

/// Fills a sheet with the "Dimensions", "Drawing", "Markers" and "Arcs" pages on `options`.
void addPlasmidOptionsPages(PropertySheet& sheet, PlasmidOptions& options);

/// Runs "Plasmid Options" on a copy of the options; on OK the copy is written back and true
/// returned. Cancel changes nothing.
bool runPlasmidOptionsSheet(PlasmidOptions& options, QWidget* parent);

} // namespace orbicle
