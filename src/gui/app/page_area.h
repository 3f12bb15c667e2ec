#pragma once

#include "core/model/geometry_types.h"

#include <QSizeF>
#include <optional>

namespace orbicle {

/// The printable page in map units, centred on (0,0): half the printable width and height in
/// twips each side, or 8 x 10.5 inches when no printer is known.
TRect computePageArea(std::optional<QSizeF> printableMillimetres);
/// The page area of the default printer, if there is one.
TRect pageAreaOfDefaultPrinter();

/// The page area the program uses now; new map views start with it.
const TRect& currentPageArea();
void setCurrentPageArea(const TRect& area);

} // namespace orbicle
