#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orbicle {

/// The text the site search reads: the sequence followed by its first W bases, where W is the
/// longest site of the enzyme list limited to the sequence length, so that sites running
/// across the end of the sequence into its beginning are found, for linear and circular
/// sequences alike. Zero bytes pad the end so that fixed-width windows can be read past it.
class SiteSearchText {
  public:
    static constexpr std::size_t kPadding = 512;

    SiteSearchText(std::string_view bases, std::int32_t longestSite);

    std::int32_t length() const { return length_; }
    std::int32_t wrapLength() const { return wrap_; }
    const unsigned char* data() const {
        return reinterpret_cast<const unsigned char*>(text_.data());
    }

    /// Whether a site of `letters` letters at `pos` lies inside the text read from there:
    /// the rest of the sequence before the wrap zone (the last W positions), the rest of the
    /// sequence and its first W bases inside it.
    bool fits(std::int32_t pos, std::size_t letters) const {
        const std::int64_t available = pos < length_ - wrap_ ? std::int64_t(length_) - pos
                                                             : std::int64_t(length_) + wrap_ - pos;
        return std::int64_t(letters) <= available;
    }

    /// Whether the pattern matches at pos, letter by letter.
    bool matchesAt(std::string_view pattern, std::int32_t pos) const;

  private:
    std::int32_t length_ = 0;
    std::int32_t wrap_ = 0;
    std::string text_;
};

} // namespace orbicle
