#include "core/analysis/digest_fragments.h"

#include "core/model/marker_object.h"
#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"

#include <algorithm>

namespace orbicle {

std::vector<const MarkerObject*> digestCuts(const PlasmidManager& plasmid) {
    std::vector<const MarkerObject*> cuts;
    for (const auto& object : plasmid.Objects())
        if (object->Kind() == ObjectKind::Marker && object->automatic)
            cuts.push_back(static_cast<const MarkerObject*>(object.get()));
    // Stable: a marker at the position of one already listed goes after it.
    std::stable_sort(cuts.begin(), cuts.end(), [](const MarkerObject* a, const MarkerObject* b) {
        return a->position < b->position;
    });
    return cuts;
}

namespace {

// Positions come from files; arithmetic on them is done wide and narrowed on storing, so
// damaged values give odd numbers rather than undefined behaviour.
std::int32_t narrow(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

void startFragmentAt(DigestFragment& fragment, const MarkerObject& cut) {
    fragment.start = cut.position;
    fragment.leftSite = cut.sitePosition;
    fragment.leftMarker = &cut;
}

void endFragmentAt(DigestFragment& fragment, const MarkerObject& cut) {
    fragment.end = narrow(std::int64_t(cut.position) - 1);
    fragment.rightSite = cut.sitePosition;
    fragment.rightMarker = &cut;
}

} // namespace

std::vector<DigestFragment> buildDigestFragments(const PlasmidManager& plasmid) {
    if (!plasmid.sequence)
        return {};
    const std::int32_t length = plasmid.length;
    const std::vector<const MarkerObject*> cuts = digestCuts(plasmid);
    if (cuts.empty())
        return {
            DigestFragment{0, 0, length, 0, narrow(std::int64_t(length) - 1), nullptr, nullptr}};

    const bool linear = plasmid.linear;
    std::vector<DigestFragment> fragments(cuts.size() + (linear ? 1 : 0));
    if (linear)
        fragments.back().end = narrow(std::int64_t(length) - 1);
    const std::size_t shift = linear ? 1 : 0;
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        const std::size_t starts = k + shift;
        if (starts > 0)
            endFragmentAt(fragments[starts - 1], *cuts[k]);
        startFragmentAt(fragments[starts], *cuts[k]);
    }
    if (!linear) {
        DigestFragment& wrap = fragments.back();
        wrap.end = narrow(std::int64_t(fragments.front().start) - 1);
        wrap.rightSite = fragments.front().leftSite;
        wrap.rightMarker = fragments.front().leftMarker;
    }
    for (DigestFragment& fragment : fragments)
        fragment.size = narrow(std::int64_t(fragment.end) - fragment.start + 1);
    if (!linear)
        fragments.back().size = narrow(std::int64_t(fragments.back().size) + length);
    return fragments;
}

std::string digestEndName(const MarkerObject* marker) {
    return marker ? marker->GetLabel() : std::string("None");
}

std::string digestListingLine(const DigestFragment& fragment, std::size_t index) {
    return formatString("%2d  %5ld  (%5ld-%5ld) %-7s/%-7s   ", int(index + 1), long(fragment.size),
                        long(fragment.start), long(fragment.end),
                        digestEndName(fragment.leftMarker).c_str(),
                        digestEndName(fragment.rightMarker).c_str());
}

} // namespace orbicle
