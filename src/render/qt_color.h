#pragma once

#include "core/model/geometry_types.h"

#include <QColor>

namespace orbicle {

/// Colour of a ColorRef (red in the low byte).
QColor toQColor(ColorRef color);

} // namespace orbicle
