#include "core/analysis/site_cuts.h"

#include "core/analysis/enzyme_list.h"
#include "core/model/marker_object.h"
#include "core/sequence/nucleotide_codes.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace orbicle {

namespace {

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

bool isPadding(char letter) {
    return letter == 'N' || letter == 'n';
}

/// An entry's recognition site: its pattern without the N letters at either end, which the
/// list adds only to reach a cut outside the site.
struct RecognitionSite {
    std::int32_t start = 0; ///< pattern letters before the site
    std::string letters;    ///< upper case
};

RecognitionSite recognitionSiteOf(const Enzyme& enzyme) {
    const std::string_view site = enzyme.site;
    std::size_t first = 0;
    while (first < site.size() && isPadding(site[first]))
        ++first;
    std::size_t last = site.size();
    while (last > first && isPadding(site[last - 1]))
        --last;
    if (first == last) // a pattern of N only is its own site
        return {0, upper(site)};
    return {std::int32_t(first), upper(site.substr(first, last - first))};
}

/// The bottom cut of an entry, counted from the start of its recognition site.
std::int32_t bottomCutFromSite(const EnzymeList& enzymes, std::size_t index,
                               const RecognitionSite& site) {
    const Enzyme& enzyme = enzymes.at(index);
    const auto siteLength = std::int32_t(site.letters.size());
    const std::string wanted = reverseComplement(site.letters);
    for (std::size_t other = 0; other < enzymes.count(); ++other) {
        const Enzyme& partner = enzymes.at(other);
        if (partner.name != enzyme.name)
            continue;
        const RecognitionSite partnerSite = recognitionSiteOf(partner);
        if (partnerSite.letters == wanted)
            return siteLength - (std::int32_t(partner.cutOffset) - partnerSite.start);
    }
    return siteLength - (std::int32_t(enzyme.cutOffset) - site.start);
}

/// The offset of the marker's cut from its site start, the short way round a circle.
std::int64_t topCutOffset(const MarkerObject& marker, std::int32_t length) {
    std::int64_t offset = std::int64_t(marker.position) - marker.sitePosition;
    if (length <= 0)
        return offset;
    offset %= length;
    if (offset > length / 2)
        offset -= length;
    else if (offset < -(length / 2))
        offset += length;
    return offset;
}

bool fits(const Enzyme& enzyme, const MarkerObject& marker, std::int64_t topOffset) {
    return enzyme.siteLength == marker.siteLength && enzyme.cutOffset == topOffset;
}

const Enzyme* enzymeOf(const MarkerObject& marker, const EnzymeList& enzymes,
                       std::int64_t topOffset, std::size_t& index) {
    if (marker.enzymeIndex >= 0 && std::size_t(marker.enzymeIndex) < enzymes.count() &&
        fits(enzymes.at(std::size_t(marker.enzymeIndex)), marker, topOffset)) {
        index = std::size_t(marker.enzymeIndex);
        return &enzymes.at(index);
    }
    for (index = 0; index < enzymes.count(); ++index)
        if (enzymes.at(index).name == marker.getLabel() &&
            fits(enzymes.at(index), marker, topOffset))
            return &enzymes.at(index);
    return nullptr;
}

} // namespace

EnzymeCutOffsets enzymeCutOffsets(const EnzymeList& enzymes, std::size_t index) {
    const Enzyme& enzyme = enzymes.at(index);
    const RecognitionSite site = recognitionSiteOf(enzyme);
    return {enzyme.cutOffset, site.start + bottomCutFromSite(enzymes, index, site)};
}

SiteCuts siteCutsOf(const MarkerObject& marker, std::int32_t length, const EnzymeList* enzymes) {
    const std::int64_t topOffset = topCutOffset(marker, length);
    const std::int64_t top = std::int64_t(marker.sitePosition) + topOffset;
    std::size_t index = 0;
    if (enzymes && enzymeOf(marker, *enzymes, topOffset, index))
        return {top, marker.sitePosition + enzymeCutOffsets(*enzymes, index).bottom};
    // A palindrome: the bottom strand is cut as far from the site's end as the top strand is
    // cut from its start.
    return {top, std::int64_t(marker.sitePosition) + marker.siteLength - topOffset};
}

} // namespace orbicle
