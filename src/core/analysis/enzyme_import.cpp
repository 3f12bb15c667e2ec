#include "core/analysis/enzyme_import.h"

#include "core/analysis/enzyme_list.h"
#include "core/model/text_chars.h"

#include <charconv>

namespace orbicle {

namespace {

/// Hands out the whitespace-separated tokens of a text and counts the lines passed.
class TokenReader {
  public:
    explicit TokenReader(std::string_view text) : text_(text) {}

    /// The next token, or an empty view at the end of the text.
    std::string_view next() {
        while (pos_ < text_.size() && isSpace(text_[pos_])) {
            if (endsLine(pos_))
                ++line_;
            ++pos_;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && !isSpace(text_[pos_]))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    /// The line of the token last handed out (of the end, after the last one), from 1.
    std::int64_t line() const { return line_; }

  private:
    /// LF, CR LF and a lone CR each end one line.
    bool endsLine(std::size_t at) const {
        return text_[at] == '\n' ||
               (text_[at] == '\r' && (at + 1 == text_.size() || text_[at + 1] != '\n'));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    std::int64_t line_ = 1;
};

Result failure(const TokenReader& tokens, ResultStatus why, const char* reason) {
    Result failed = Result::failure(why, reason);
    failed.line = tokens.line();
    return failed;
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

Result parseEnzymeImportText(std::string_view text, EnzymeList& into) {
    TokenReader tokens(text);
    const std::string_view countToken = tokens.next();
    std::int64_t count = 0;
    auto [end, ec] =
        std::from_chars(countToken.data(), countToken.data() + countToken.size(), count);
    if (countToken.empty() || ec != std::errc() || end != countToken.data() + countToken.size())
        return failure(tokens, ResultStatus::BadContent,
                       "the enzyme count is missing or not a number");
    if (count <= 0)
        return failure(tokens, ResultStatus::BadContent, "the enzyme count is not greater than 0");
    for (std::int64_t i = 0; i < count; ++i) {
        const std::string_view name = tokens.next();
        const std::string_view pattern = tokens.next();
        if (name.empty() || pattern.empty())
            return failure(tokens, ResultStatus::UnexpectedEnd,
                           "fewer enzymes than the count says");
        if (name.size() > kMaxEnzymeImportToken || pattern.size() > kMaxEnzymeImportToken)
            return failure(tokens, ResultStatus::BadContent,
                           "a name or pattern is longer than 79 characters");
        Enzyme enzyme = enzymeFromImportPattern(std::string(name), pattern);
        // An empty site would match before every base.
        if (enzyme.site.empty()) {
            Result failed = failure(tokens, ResultStatus::BadContent, "");
            failed.reason = "the enzyme " + enzyme.name + " has no site";
            return failed;
        }
        into.add(std::move(enzyme));
    }
    return Result::success(text.size());
}

} // namespace orbicle
