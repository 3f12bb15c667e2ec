#include "core/cloning/dna_fragment.h"

#include "core/cloning/dna_strands.h"
#include "core/cloning/feature_transfer.h"
#include "core/sequence/nucleotide_codes.h"

#include <algorithm>

namespace orbicle {

namespace {

std::string stretch(const Molecule& molecule, std::int64_t from, std::int64_t to) {
    std::string bases;
    const std::int64_t length = molecule.length();
    for (std::int64_t i = from; i < to; ++i)
        bases += molecule.bases[static_cast<std::size_t>(((i % length) + length) % length)];
    return bases;
}

FragmentEnd endAt(const Molecule& molecule, const DnaCut& cut) {
    return {cut.enzyme, cut.kind, upperDna(stretch(molecule, cut.from, cut.to))};
}

DnaFragment piece(const Molecule& molecule, std::int64_t from, std::int64_t to, FragmentEnd left,
                  FragmentEnd right) {
    return {&molecule, from, false, stretch(molecule, from, to), std::move(left), std::move(right)};
}

FragmentEnd reversedEnd(const FragmentEnd& end) {
    return {end.enzyme, end.kind, reverseComplement(end.overhang)};
}

} // namespace

std::vector<DnaFragment> fragmentsAt(const Molecule& molecule, std::vector<DnaCut> cuts) {
    std::sort(cuts.begin(), cuts.end(),
              [](const DnaCut& a, const DnaCut& b) { return a.from < b.from; });
    std::vector<DnaFragment> pieces;
    const std::int64_t length = molecule.length();
    if (cuts.empty()) {
        pieces.push_back(piece(molecule, 0, length, {}, {}));
        return pieces;
    }
    if (!molecule.circular)
        pieces.push_back(piece(molecule, 0, cuts.front().to, {}, endAt(molecule, cuts.front())));
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
        pieces.push_back(piece(molecule, cuts[i].from, cuts[i + 1].to, endAt(molecule, cuts[i]),
                               endAt(molecule, cuts[i + 1])));
    if (molecule.circular)
        pieces.push_back(piece(molecule, cuts.back().from, cuts.front().to + length,
                               endAt(molecule, cuts.back()), endAt(molecule, cuts.front())));
    else
        pieces.push_back(
            piece(molecule, cuts.back().from, length, endAt(molecule, cuts.back()), {}));
    return pieces;
}

DnaFragment reversedFragment(const DnaFragment& fragment) {
    DnaFragment flipped = fragment;
    flipped.reversed = !fragment.reversed;
    flipped.bases = reverseComplement(upperDna(fragment.bases));
    flipped.left = reversedEnd(fragment.right);
    flipped.right = reversedEnd(fragment.left);
    return flipped;
}

bool endsLigate(const FragmentEnd& right, const FragmentEnd& left) {
    return right.kind == left.kind && right.overhang.size() == left.overhang.size() &&
           (right.kind == EndKind::Blunt || right.overhang == left.overhang);
}

std::string describeEnd(const FragmentEnd& end) {
    const std::string enzyme = end.cut() ? end.enzyme : "molecule end";
    switch (end.kind) {
    case EndKind::Blunt:
        return enzyme + " blunt";
    case EndKind::FivePrime:
        return enzyme + " 5' " + end.overhang;
    case EndKind::ThreePrime:
        return enzyme + " 3' " + end.overhang;
    }
    return enzyme;
}

std::vector<std::int32_t> junctionPositions(const std::vector<JoinedPiece>& pieces) {
    std::vector<std::int32_t> positions;
    std::int32_t at = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            at -= pieces[i].sharedWithPrevious;
            positions.push_back(at);
        }
        at += pieces[i].fragment->length();
    }
    return positions;
}

Molecule joinPieces(const std::vector<JoinedPiece>& pieces,
                    std::optional<std::int32_t> closingShared, const std::string& name) {
    Molecule product;
    product.name = name;
    product.circular = closingShared.has_value();
    std::vector<std::int32_t> starts;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& bases = pieces[i].fragment->bases;
        const std::size_t skip =
            i == 0 ? 0 : static_cast<std::size_t>(pieces[i].sharedWithPrevious);
        starts.push_back(static_cast<std::int32_t>(product.bases.size()) -
                         static_cast<std::int32_t>(skip));
        product.bases += bases.substr(std::min(skip, bases.size()));
    }
    if (closingShared)
        product.bases.resize(
            product.bases.size() -
            std::min<std::size_t>(product.bases.size(), static_cast<std::size_t>(*closingShared)));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const DnaFragment& fragment = *pieces[i].fragment;
        const Molecule& source = *fragment.source;
        const std::int64_t sourceLength = source.length();
        const SegmentPlacement placement{
            source.length(),
            source.circular,
            static_cast<std::int32_t>(((fragment.sourceStart % sourceLength) + sourceLength) %
                                      sourceLength),
            std::min(fragment.length(), source.length()),
            starts[i],
            fragment.reversed};
        const std::vector<Feature> placed =
            placeFeatures(source.features, placement, product.length(), product.circular);
        product.features.insert(product.features.end(), placed.begin(), placed.end());
    }
    return product;
}

} // namespace orbicle
