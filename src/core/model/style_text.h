#pragma once

#include <cstdint>
#include <string>

namespace orbicle {

/// A text with one style byte per character. Every style byte has bit 7 set; the low bits
/// select bold (0x01), italic (0x02) and the symbol font (0x04).
struct StyleText {
    static constexpr std::uint8_t kPlain = 0x80;
    static constexpr std::uint8_t kBold = 0x01;
    static constexpr std::uint8_t kItalic = 0x02;
    static constexpr std::uint8_t kSymbol = 0x04;

    std::string text;
    std::string styles;

    StyleText() = default;
    /// Plain text: every character gets the plain style.
    explicit StyleText(std::string plain)
        : text(std::move(plain)), styles(text.size(), char(kPlain)) {}
    StyleText(std::string chars, std::string styleBytes)
        : text(std::move(chars)), styles(std::move(styleBytes)) {}

    /// Style of character i; characters beyond the style string are plain.
    std::uint8_t styleAt(std::size_t i) const {
        return i < styles.size() ? std::uint8_t(styles[i]) : kPlain;
    }

    bool empty() const { return text.empty(); }
    friend bool operator==(const StyleText&, const StyleText&) = default;
};

} // namespace orbicle
