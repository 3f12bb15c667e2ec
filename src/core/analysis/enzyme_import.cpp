#include "core/analysis/enzyme_import.h"

#include "core/analysis/enzyme_list.h"

#include <charconv>

namespace orbicle {

namespace {

bool isImportSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

/// Hands out the whitespace-separated tokens of a text.
class TokenReader {
  public:
    explicit TokenReader(std::string_view text) : text_(text) {}

    /// The next token, or an empty view at the end of the text.
    std::string_view next() {
        while (pos_ < text_.size() && isImportSpace(text_[pos_]))
            ++pos_;
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !isImportSpace(text_[pos_]))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool fail(std::string* why, const char* reason) {
    if (why != nullptr)
        *why = reason;
    return false;
}

} // namespace

Enzyme enzymeFromImportPattern(std::string name, std::string_view pattern) {
    Enzyme e;
    e.name = std::move(name);
    e.site = std::string(pattern);
    const std::size_t marker = e.site.find('!');
    if (marker != std::string::npos) {
        e.cutOffset = static_cast<std::uint16_t>(marker);
        e.site.erase(marker, 1);
    }
    e.siteLength = static_cast<std::uint16_t>(e.site.size());
    return e;
}

bool ParseEnzymeImportText(std::string_view text, EnzymeList& into, std::string* why) {
    TokenReader tokens(text);
    const std::string_view countToken = tokens.next();
    std::int64_t count = 0;
    auto [end, ec] =
        std::from_chars(countToken.data(), countToken.data() + countToken.size(), count);
    if (countToken.empty() || ec != std::errc() || end != countToken.data() + countToken.size())
        return fail(why, "the enzyme count is missing or not a number");
    if (count <= 0)
        return fail(why, "the enzyme count is not greater than 0");
    for (std::int64_t i = 0; i < count; ++i) {
        const std::string_view name = tokens.next();
        const std::string_view pattern = tokens.next();
        if (name.empty() || pattern.empty())
            return fail(why, "fewer enzymes than the count says");
        if (name.size() > kMaxEnzymeImportToken || pattern.size() > kMaxEnzymeImportToken)
            return fail(why, "a name or pattern is longer than 79 characters");
        into.add(enzymeFromImportPattern(std::string(name), pattern));
    }
    return true;
}

} // namespace orbicle
