#include "core/model/match_list.h"

#include <algorithm>

namespace orbicle {

void MatchList::insert(const EnzymeMatch& match, std::int32_t siteLength) {
    auto comesAfter = [&](const Entry& e) {
        return e.match.sitePosition > match.sitePosition ||
               (e.match.sitePosition == match.sitePosition && e.siteLength > siteLength);
    };
    // Appending is the common case of a left-to-right scan, so search from the back.
    auto rit = std::find_if_not(matches_.rbegin(), matches_.rend(), comesAfter);
    matches_.insert(rit.base(), Entry{match, siteLength});
}

void MatchList::clear() {
    matches_.clear();
}

} // namespace orbicle
