#include "core/analysis/site_search_text.h"

#include "core/analysis/site_letters.h"

#include <algorithm>

namespace orbicle {

SiteSearchText::SiteSearchText(std::string_view bases, std::int32_t longestSite)
    : length_(static_cast<std::int32_t>(bases.size())),
      wrap_(std::clamp<std::int32_t>(longestSite, 0, static_cast<std::int32_t>(bases.size()))) {
    text_.reserve(bases.size() + std::size_t(wrap_) + kPadding);
    text_.append(bases);
    text_.append(bases.substr(0, std::size_t(wrap_)));
    text_.append(kPadding, '\0');
}

bool SiteSearchText::matchesAt(std::string_view pattern, std::int32_t pos) const {
    if (!fits(pos, pattern.size()))
        return false;
    const SiteLetterTable& letters = SiteLetterTable::instance();
    const unsigned char* at = data() + pos;
    for (std::size_t j = 0; j < pattern.size(); ++j)
        if (!letters.matches(static_cast<unsigned char>(pattern[j]), at[j]))
            return false;
    return true;
}

} // namespace orbicle
