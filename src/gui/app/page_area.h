#pragma once

#include "core/model/geometry_types.h"

#include <QSizeF>
#include <optional>

namespace orbicle {

/// The printable page in map units, centred on (0,0): half the printable width and height in
/// twips each side, or 8 x 10.5 inches when no printer is known.
Rect computePageArea(std::optional<QSizeF> printableMillimetres);
/// The page area of the default printer, if there is one.
Rect pageAreaOfDefaultPrinter();

/// The page area the program uses now; new map views start with it.
const Rect& currentPageArea();
void setCurrentPageArea(const Rect& area);

} // namespace orbicle
