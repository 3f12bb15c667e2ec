#include "core/analysis/digest_fragments.h"

#include "core/model/marker_object.h"
#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"

#include <algorithm>
#include <optional>

namespace orbicle {

namespace {

// Positions come from files; arithmetic on them is done wide and narrowed on storing, so
// damaged values give odd numbers rather than undefined behaviour.
std::int32_t narrow(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

/// A base pair of a circular plasmid: the position taken modulo the length.
std::int32_t onCircle(std::int64_t position, std::int32_t length) {
    const std::int64_t inRange = position % length;
    return narrow(inRange < 0 ? inRange + length : inRange);
}

/// Where a site marker cuts: its position, modulo the length on a circle. On a linear
/// plasmid a cut at or beyond an end cuts nothing.
std::optional<std::int32_t> cutOf(const MarkerObject& marker, const PlasmidManager& plasmid) {
    if (plasmid.length <= 0)
        return std::nullopt;
    if (!plasmid.linear)
        return onCircle(marker.position, plasmid.length);
    if (marker.position <= 0 || marker.position >= plasmid.length)
        return std::nullopt;
    return marker.position;
}

struct Cut {
    const MarkerObject* marker;
    std::int32_t position;
    SiteCuts strands;
};

std::vector<Cut> cutsOf(const PlasmidManager& plasmid, const EnzymeList* enzymes) {
    std::vector<Cut> cuts;
    for (const auto& object : plasmid.objects()) {
        if (object->kind() != ObjectKind::Marker || !object->automatic)
            continue;
        const auto* marker = static_cast<const MarkerObject*>(object.get());
        if (const std::optional<std::int32_t> at = cutOf(*marker, plasmid))
            cuts.push_back({marker, *at, siteCutsOf(*marker, plasmid.length, enzymes)});
    }
    // Stable: a marker at the position of one already listed goes after it.
    std::stable_sort(cuts.begin(), cuts.end(),
                     [](const Cut& a, const Cut& b) { return a.position < b.position; });
    return cuts;
}

void startFragmentAt(DigestFragment& fragment, const Cut& cut) {
    fragment.start = cut.position;
    fragment.leftSite = cut.marker->sitePosition;
    fragment.leftMarker = cut.marker;
    fragment.leftCuts = cut.strands;
}

void endFragmentAt(DigestFragment& fragment, const Cut& cut) {
    fragment.end = narrow(std::int64_t(cut.position) - 1);
    fragment.rightSite = cut.marker->sitePosition;
    fragment.rightMarker = cut.marker;
    fragment.rightCuts = cut.strands;
}

} // namespace

std::vector<const MarkerObject*> digestCuts(const PlasmidManager& plasmid) {
    std::vector<const MarkerObject*> markers;
    for (const Cut& cut : cutsOf(plasmid, nullptr))
        markers.push_back(cut.marker);
    return markers;
}

std::vector<DigestFragment> buildDigestFragments(const PlasmidManager& plasmid,
                                                 const EnzymeList* enzymes) {
    if (!plasmid.sequence)
        return {};
    const std::int32_t length = plasmid.length;
    const std::vector<Cut> cuts = cutsOf(plasmid, enzymes);
    if (cuts.empty())
        return {DigestFragment{0, 0, length, 0, narrow(std::int64_t(length) - 1)}};

    const bool linear = plasmid.linear;
    std::vector<DigestFragment> fragments(cuts.size() + (linear ? 1 : 0));
    if (linear)
        fragments.back().end = narrow(std::int64_t(length) - 1);
    const std::size_t shift = linear ? 1 : 0;
    for (std::size_t k = 0; k < cuts.size(); ++k) {
        const std::size_t starts = k + shift;
        if (starts > 0)
            endFragmentAt(fragments[starts - 1], cuts[k]);
        startFragmentAt(fragments[starts], cuts[k]);
    }
    for (DigestFragment& fragment : fragments)
        fragment.size = narrow(std::int64_t(fragment.end) - fragment.start + 1);
    if (!linear) {
        // The last fragment runs across the origin to the base before the first cut.
        DigestFragment& wrap = fragments.back();
        wrap.end = onCircle(std::int64_t(fragments.front().start) - 1, length);
        wrap.rightSite = fragments.front().leftSite;
        wrap.rightMarker = fragments.front().leftMarker;
        wrap.rightCuts = fragments.front().leftCuts;
        wrap.size =
            narrow(std::int64_t(wrap.end) - wrap.start + 1 + (wrap.end < wrap.start ? length : 0));
        for (DigestFragment& fragment : fragments)
            fragment.end = onCircle(fragment.end, length);
    }
    return fragments;
}

std::string digestEndName(const MarkerObject* marker) {
    return marker ? marker->getLabel() : std::string("None");
}

std::string digestListingLine(const DigestFragment& fragment, std::size_t index) {
    return formatString("%2d  %5ld  (%5ld-%5ld) %-7s/%-7s   ", int(index + 1), long(fragment.size),
                        long(fragment.start) + 1, long(fragment.end) + 1,
                        digestEndName(fragment.leftMarker).c_str(),
                        digestEndName(fragment.rightMarker).c_str());
}

} // namespace orbicle
