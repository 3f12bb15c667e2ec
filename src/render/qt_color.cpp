/*
 * Unpacks a ColorRef: red in bits 0 to 7, green 8 to 15, blue 16 to 23.
 */
#include "render/qt_color.h"

namespace orbicle {

QColor toQColor(ColorRef color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

} // namespace orbicle
