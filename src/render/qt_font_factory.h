#pragma once

#include "core/model/font_descr.h"

#include <QFont>
#include <cstdint>

namespace orbicle {

/// Makes the Qt font for a styled run: the base font at the given pixel height, with the run's
/// bold, italic and symbol style bits applied.
QFont makeRunFont(const FontDescr& base, int pixelHeight, std::uint8_t style);

} // namespace orbicle
