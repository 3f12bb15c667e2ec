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

/// The cut's offset from the site start, taken the short way round the sequence so that a
/// site across the origin keeps its cut inside it.
std::int64_t cutOffset(std::int64_t site, std::int64_t cutPosition, std::int64_t count) {
    std::int64_t d = (cutPosition - site) % count;
    if (d > count / 2)
        d -= count;
    else if (d < -(count / 2))
        d += count;
    return d;
}

} // namespace

char digestComplement(char base) {
    return complementBase(base, 'X');
}

DigestEndDrawing buildDigestEndDrawing(const DigestFragment& fragment, std::string_view bases) {
    DigestEndDrawing drawing;
    const auto count = static_cast<std::int64_t>(bases.size());
    const bool haveBases = count > 0;
    const MarkerObject* left = haveBases ? fragment.leftMarker : nullptr;
    const MarkerObject* right = haveBases ? fragment.rightMarker : nullptr;

    std::int64_t sL = 0, cL = 0, nL = 0;
    if (left) {
        sL = fragment.leftSite;
        cL = sL + cutOffset(sL, fragment.start, count);
        nL = left->siteLength;
        drawing.top.push_back(run(bases, sL, cL - 1, false, false));
        drawing.top.push_back(cut());
        drawing.top.push_back(run(bases, cL, sL + nL - 1, true, false));
        const std::int64_t mirror = sL + nL - (cL - sL);
        drawing.bottom.push_back(run(bases, sL, mirror - 1, false, true));
        drawing.bottom.push_back(cut());
        drawing.bottom.push_back(run(bases, mirror, sL + nL - 1, true, true));
    } else {
        drawing.top.push_back(fixed("5'---"));
        drawing.bottom.push_back(fixed("3'---"));
    }
    drawing.top.push_back(fixed("..."));
    drawing.bottom.push_back(fixed("..."));
    if (right) {
        const std::int64_t sR = fragment.rightSite;
        const std::int64_t e = sR + cutOffset(sR, std::int64_t(fragment.end) + 1, count) - 1;
        const std::int64_t nR = right->siteLength;
        drawing.top.push_back(run(bases, sR, e, true, false));
        drawing.top.push_back(cut());
        drawing.top.push_back(run(bases, e + 1, sR + nR - 1, false, false));
        const std::int64_t mirror = sR + nR - (e - sR + 1);
        drawing.bottom.push_back(run(bases, sR, mirror - 1, true, true));
        drawing.bottom.push_back(cut());
        drawing.bottom.push_back(run(bases, mirror, sR + nR - 1, false, true));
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
