/*
 * Offers 16 fixed colours as icon swatches in a combo box. basicColors and kNames share their
 * index, so item i shows colour i under name i. setColor remembers the colour it is given and
 * selects the matching item, or none. color() gives the selected item's colour, or else the
 * remembered one, so a colour outside the table survives until the user picks another.
 */
#include "gui/controls/color_list.h"

#include "render/qt_color.h"

#include <QPainter>
#include <QPixmap>

namespace orbicle {

namespace {

// Red fills the low byte, green the next and blue the third: rgb(128, 0, 0) is 128 and rgb(0, 128,
// 0) is 32768.
constexpr ColorRef rgb(unsigned r, unsigned g, unsigned b) {
    return ColorRef(r | (g << 8) | (b << 16));
}

// In the order of basicColors, so name i labels colour i.
const char* const kNames[16] = {"Black", "Dark Red", "Dark Green", "Olive", "Dark Blue", "Purple",
                                "Teal",  "Grey",     "Light Grey", "Red",   "Green",     "Yellow",
                                "Blue",  "Magenta",  "Cyan",       "White"};

QIcon swatch(ColorRef color) {
    QPixmap pixmap(24, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(toQColor(color));
    // A 23 by 13 rectangle with a pen covers the 24 by 14 pixmap exactly, frame included.
    painter.drawRect(0, 0, 23, 13);
    return QIcon(pixmap);
}

} // namespace

const std::array<ColorRef, 16>& ColorList::basicColors() {
    static const std::array<ColorRef, 16> colors = {
        rgb(0, 0, 0),       rgb(128, 0, 0),   rgb(0, 128, 0),   rgb(128, 128, 0),
        rgb(0, 0, 128),     rgb(128, 0, 128), rgb(0, 128, 128), rgb(128, 128, 128),
        rgb(192, 192, 192), rgb(255, 0, 0),   rgb(0, 255, 0),   rgb(255, 255, 0),
        rgb(0, 0, 255),     rgb(255, 0, 255), rgb(0, 255, 255), rgb(255, 255, 255)};
    return colors;
}

ColorList::ColorList(QWidget* parent) : QComboBox(parent) {
    setIconSize(QSize(24, 14));
    for (std::size_t i = 0; i < basicColors().size(); ++i)
        addItem(swatch(basicColors()[i]), QString::fromLatin1(kNames[i]));
    // No item is selected until setColor picks one.
    setCurrentIndex(-1);
}

void ColorList::setColor(ColorRef color) {
    initial_ = color;
    int found = -1;
    for (std::size_t i = 0; i < basicColors().size(); ++i)
        if (basicColors()[i] == color)
            found = int(i);
    // A colour not in the table leaves found at -1, which clears the selection.
    setCurrentIndex(found);
}

ColorRef ColorList::color() const {
    const int index = currentIndex();
    // With no selection, the colour last set is given back unchanged.
    if (index < 0 || index >= int(basicColors().size()))
        return initial_;
    return basicColors()[std::size_t(index)];
}

} // namespace orbicle
