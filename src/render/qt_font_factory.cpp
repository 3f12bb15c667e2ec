/*
 * Turns a label's font description and a run's style bits into a QFont and the run's text, mapping
 * ASCII letters through the Greek tables when the run has the symbol style.
 */
#include "render/qt_font_factory.h"

#include "core/model/style_text.h"

#include <algorithm>

namespace orbicle {

namespace {

// Greek letters for 'A'..'Z' and 'a'..'z' in the classic symbol encoding.
constexpr char16_t kUpperGreek[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                      u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                      u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
constexpr char16_t kLowerGreek[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                      u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                      u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};

} // namespace

int labelPixelHeight(const FontDescr& font) {
    // Twice the size, after clamping it to 1 through 2^20: a size of 10 gives 20 pixels.
    return 2 * std::clamp(font.size, 1, 1 << 20);
}

QFont makeRunFont(const FontDescr& base, int pixelHeight, std::uint8_t style) {
    QFont font;
    // The face name is cut to kMaxFaceLength characters.
    const std::string face = base.faceName.substr(0, FontDescr::kMaxFaceLength);
    font.setFamily(QString::fromLatin1(face.data(), qsizetype(face.size())));
    font.setPixelSize(std::max(1, pixelHeight));
    const int weight = (style & StyleText::kBold) ? 700 : 400;
    font.setWeight(QFont::Weight(weight));
    // Italic comes from either the run's style or the base font's effects; strikeout and underline
    // come from the base font only.
    font.setItalic((style & StyleText::kItalic) != 0 || (base.effects & FontDescr::kItalic) != 0);
    font.setStrikeOut((base.effects & FontDescr::kStrikeout) != 0);
    font.setUnderline((base.effects & FontDescr::kUnderline) != 0);
    return font;
}

QString runText(std::string_view chars, std::uint8_t style) {
    QString text = QString::fromLatin1(chars.data(), qsizetype(chars.size()));
    if ((style & StyleText::kSymbol) == 0)
        return text;
    for (QChar& c : text) {
        const char16_t code = c.unicode();
        // Only ASCII letters are replaced, each by the table entry at the same alphabet index;
        // every other character stays as it is.
        if (code >= u'A' && code <= u'Z')
            c = QChar(kUpperGreek[code - u'A']);
        else if (code >= u'a' && code <= u'z')
            c = QChar(kLowerGreek[code - u'a']);
    }
    return text;
}

} // namespace orbicle
