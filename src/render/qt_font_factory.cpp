#include "render/qt_font_factory.h"

#include "core/model/style_text.h"

#include <QString>
#include <algorithm>

namespace orbicle {

QFont makeRunFont(const FontDescr& base, int pixelHeight, std::uint8_t style) {
    QFont font;
    const bool symbol = (style & StyleText::kSymbol) != 0;
    const std::string face = base.faceName.substr(0, FontDescr::kMaxFaceLength);
    font.setFamily(symbol ? QStringLiteral("Symbol") : QString::fromLatin1(face.c_str()));
    font.setPixelSize(std::max(1, pixelHeight));
    // Weights in the file are on the 100..900 scale, as Qt's are.
    const int weight = (style & StyleText::kBold) ? 700 : (base.weight > 0 ? base.weight : 400);
    font.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
    font.setItalic((style & StyleText::kItalic) != 0 || (base.effects & FontDescr::kItalic) != 0);
    font.setStrikeOut((base.effects & FontDescr::kStrikeout) != 0);
    font.setUnderline((base.effects & FontDescr::kUnderline) != 0);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

} // namespace orbicle
