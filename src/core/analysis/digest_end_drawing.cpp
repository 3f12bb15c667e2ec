/*
 * Builds a two-strand text picture of a digest fragment's ends. At each end with a marker, it
 * shows the bases from the recognition site through both cuts: the top strand as read, the bottom
 * strand complemented, each split at its own cut. An end without a marker, or either end when
 * there are no bases, gets a fixed 5'/3' stub. The two ends are joined by an ellipsis. Positions
 * wrap around the sequence, and digestStrandText flattens a strand with '|' for each cut.
 */
#include "core/analysis/digest_end_drawing.h"

#include "core/analysis/base_complement.h"

#include "core/model/marker_object.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace orbicle {

namespace {

// Sites are a few bases long; damaged positions in a file must not make a run of millions
// of letters.
constexpr std::int64_t kMaxRun = 64;

using Kind = DigestStrandPiece::Kind;

// Wraps any position onto the sequence, even a negative one or one past the end: with 10 bases, -1
// gives index 9 and 12 gives 2. Modulo by a count of 0 is undefined, so the bases must not be
// empty.
char baseAt(std::string_view bases, std::int64_t position) {
    const auto count = static_cast<std::int64_t>(bases.size());
    std::int64_t i = position % count;
    if (i < 0)
        i += count;
    return bases[static_cast<std::size_t>(i)];
}

/// Bases first..last (inclusive), complemented for the bottom strand; empty when last <
/// first.
DigestStrandPiece run(std::string_view bases, std::int64_t first, std::int64_t last, bool bold,
                      bool complement) {
    DigestStrandPiece piece{Kind::Bases, {}, bold};
    // Capped at kMaxRun letters; when last < first the count is zero or negative and the loop adds
    // nothing.
    const std::int64_t count = std::min(last - first + 1, kMaxRun);
    for (std::int64_t k = 0; k < count; ++k) {
        const char base = baseAt(bases, first + k);
        piece.text.push_back(complement ? digestComplement(base) : base);
    }
    return piece;
}

DigestStrandPiece fixed(const char* text) {
    return {Kind::Fixed, text, false};
}

DigestStrandPiece cut() {
    return {Kind::Cut, {}, false};
}

/// The bases a drawing shows at one end: the recognition site and both cuts.
struct DrawnSpan {
    std::int64_t first;
    std::int64_t last;
};

// The span runs from the lowest of the site start and both cuts to one before the highest of the
// site end and both cuts. For example, site 100, length 6 and cuts at 101 and 105 give bases
// 100..105.
DrawnSpan spanOf(std::int64_t site, std::int64_t siteLength, const SiteCuts& cuts) {
    return {std::min({site, cuts.top, cuts.bottom}),
            std::max({site + siteLength, cuts.top, cuts.bottom}) - 1};
}

} // namespace

char digestComplement(char base) {
    return complementBase(base, 'X');
}

DigestEndDrawing buildDigestEndDrawing(const DigestFragment& fragment, std::string_view bases) {
    DigestEndDrawing drawing;
    const auto count = static_cast<std::int64_t>(bases.size());
    const bool haveBases = count > 0;
    // Without bases, both ends fall back to the fixed stubs, which also keeps baseAt from taking a
    // modulo by zero.
    const MarkerObject* left = haveBases ? fragment.leftMarker : nullptr;
    const MarkerObject* right = haveBases ? fragment.rightMarker : nullptr;

    if (left) {
        // At the left end, the bases from each cut to the span's end are bold; the right end below
        // bolds the bases before its cut instead.
        const DrawnSpan span = spanOf(fragment.leftSite, left->siteLength, fragment.leftCuts);
        const std::int64_t top = fragment.leftCuts.top;
        const std::int64_t bottom = fragment.leftCuts.bottom;
        drawing.top.push_back(run(bases, span.first, top - 1, false, false));
        drawing.top.push_back(cut());
        drawing.top.push_back(run(bases, top, span.last, true, false));
        // The bottom strand uses the same span but splits at its own cut, so a staggered cut puts
        // the bars apart: cuts at 101 and 105 place them four bases apart.
        drawing.bottom.push_back(run(bases, span.first, bottom - 1, false, true));
        drawing.bottom.push_back(cut());
        drawing.bottom.push_back(run(bases, bottom, span.last, true, true));
    } else {
        drawing.top.push_back(fixed("5'---"));
        drawing.bottom.push_back(fixed("3'---"));
    }
    drawing.top.push_back(fixed("..."));
    drawing.bottom.push_back(fixed("..."));
    if (right) {
        const DrawnSpan span = spanOf(fragment.rightSite, right->siteLength, fragment.rightCuts);
        const std::int64_t top = fragment.rightCuts.top;
        const std::int64_t bottom = fragment.rightCuts.bottom;
        drawing.top.push_back(run(bases, span.first, top - 1, true, false));
        drawing.top.push_back(cut());
        drawing.top.push_back(run(bases, top, span.last, false, false));
        drawing.bottom.push_back(run(bases, span.first, bottom - 1, true, true));
        drawing.bottom.push_back(cut());
        drawing.bottom.push_back(run(bases, bottom, span.last, false, true));
    } else {
        drawing.top.push_back(fixed("---3'"));
        drawing.bottom.push_back(fixed("---5'"));
    }
    return drawing;
}

std::string digestStrandText(const std::vector<DigestStrandPiece>& strand) {
    std::string text;
    for (const DigestStrandPiece& piece : strand)
        text += piece.kind == Kind::Cut ? std::string("|") : piece.text;
    return text;
}

} // namespace orbicle
