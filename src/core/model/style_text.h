#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

/// A stretch of characters of one style: where it starts in the text, its characters and the
/// style.
struct StyleRun {
    std::size_t begin = 0;
    std::string_view chars;
    std::uint8_t style = StyleText::kPlain;
};

/// Calls `visit` with each run of one style among the characters `begin` to `end` (exclusive)
/// of `text`, in order.
template <typename Visit>
void forEachStyleRun(const StyleText& text, std::size_t begin, std::size_t end, Visit&& visit) {
    const std::string_view chars(text.text);
    std::size_t runStart = begin;
    while (runStart < end) {
        const std::uint8_t style = text.styleAt(runStart);
        std::size_t runEnd = runStart + 1;
        while (runEnd < end && text.styleAt(runEnd) == style)
            ++runEnd;
        visit(StyleRun{runStart, chars.substr(runStart, runEnd - runStart), style});
        runStart = runEnd;
    }
}

} // namespace orbicle
