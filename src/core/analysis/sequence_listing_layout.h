#pragma once

#include "core/analysis/sequence_listing_block.h"

#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

class ArcObject;
class EnzymeList;
class MarkerObject;
class PlasmidManager;

/// The double-strand listing of a plasmid's sequence in numbered blocks of 50 bases, with
/// the residues of its coding sequences under their codons, the arcs' colours and the markers'
/// cuts (each strand's cut of a site where its enzyme cuts
/// it, siteCutsOf; a null enzyme list takes every site as palindromic). It refers to the plasmid's
/// sequence and objects; build it again after every change.
class SequenceListingLayout {
  public:
    static constexpr std::int32_t kBasesPerBlock = 50;
    static constexpr std::int32_t kNumberCells = 5;
    static constexpr ColorRef kGray = makeColor(128, 128, 128);

    SequenceListingLayout() = default;
    SequenceListingLayout(const PlasmidManager& plasmid, const EnzymeList* enzymes);

    /// Character count / 50 + 1: a length that is a multiple of 50 ends in an empty block.
    std::int32_t blockCount() const;
    std::int32_t characterCount() const { return static_cast<std::int32_t>(bases_.size()); }
    /// Whether any coding sequence shows its residues, so blocks need a line for them.
    bool showsResidues() const { return showsResidues_; }
    /// Block b; a block starting at or beyond the end has no bases and no marks.
    ListingBlock block(std::int32_t b) const;

    /// The most label lines any block needs above the strands (at least one), so that every
    /// block can be drawn with the same height.
    std::int32_t labelLinesAbove() const { return labelLinesAbove_; }
    /// The same below the strands.
    std::int32_t labelLinesBelow() const { return labelLinesBelow_; }

    /// The cell of base i (0..49) of a block: five number cells, then groups of ten bases
    /// separated by an empty cell.
    static std::int32_t cellOfBase(std::int32_t i) { return kNumberCells + i + i / 10; }

    /// The listing as plain text: per block its label lines above, the number with the top
    /// strand, the bottom strand, the residues when the block has any, and its label lines
    /// below; one character per cell, cuts shown by their labels.
    std::string plainText() const;

  private:
    struct PlacedMark {
        std::int32_t base; ///< the cut lies in the gap before this base
        ListingMark::Strand strand;
        const MarkerObject* marker;
    };

    ColorRef colorAt(std::int32_t index, std::size_t& arc) const;
    void placeMarks(const PlasmidManager& plasmid, const std::vector<const MarkerObject*>& markers,
                    const EnzymeList* enzymes);
    void addMarks(ListingBlock& block) const;
    void countLabelLines();

    std::string bases_;    // a copy: the view must not read a sequence being edited
    std::string residues_; ///< residuesUnderCodons of the sequence
    bool showsResidues_ = false;
    std::int32_t labelLinesAbove_ = 1;
    std::int32_t labelLinesBelow_ = 1;
    std::vector<PlacedMark> marks_;
    std::vector<const ArcObject*> arcs_;
};

/// The listing's complement: A-T, C-G, G-C, T/U-A of the upper-cased base, anything else '-'.
char listingComplement(char base);

} // namespace orbicle
