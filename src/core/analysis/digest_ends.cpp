#include "core/analysis/digest_ends.h"

#include "core/sequence/nucleotide_codes.h"

#include <algorithm>
#include <cctype>

namespace orbicle {

namespace {

// Overhangs are a few bases long; damaged positions in a file must not make a run of
// millions of letters.
constexpr std::int64_t kMaxRun = 64;

enum class Strand { Top, Bottom };

/// The bases between the two cuts, read 5' to 3' on the strand that is left single.
std::string singleStrand(const SiteCuts& cuts, std::string_view bases, Strand strand) {
    const auto count = static_cast<std::int64_t>(bases.size());
    if (count == 0)
        return {};
    const std::int64_t first = std::min(cuts.top, cuts.bottom);
    const std::int64_t length = std::min(std::max(cuts.top, cuts.bottom) - first, kMaxRun);
    std::string top;
    for (std::int64_t k = 0; k < length; ++k) {
        std::int64_t i = (first + k) % count;
        if (i < 0)
            i += count;
        top.push_back(char(std::toupper(static_cast<unsigned char>(bases[std::size_t(i)]))));
    }
    if (strand == Strand::Top)
        return top;
    return reverseComplement(top);
}

DigestEnd endAt(const MarkerObject* marker, const SiteCuts& cuts, std::string_view bases,
                Strand singleFor5Prime) {
    if (!marker)
        return {};
    const Strand other = singleFor5Prime == Strand::Top ? Strand::Bottom : Strand::Top;
    return {cuts.overhang(),
            singleStrand(cuts, bases, cuts.overhang() < 0 ? singleFor5Prime : other)};
}

} // namespace

DigestEnd digestLeftEnd(const DigestFragment& fragment, std::string_view bases) {
    return endAt(fragment.leftMarker, fragment.leftCuts, bases, Strand::Top);
}

DigestEnd digestRightEnd(const DigestFragment& fragment, std::string_view bases) {
    return endAt(fragment.rightMarker, fragment.rightCuts, bases, Strand::Bottom);
}

} // namespace orbicle
