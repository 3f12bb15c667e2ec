/*
 * Builds a plain-text, double-strand listing of a plasmid from a copy of its bases, the residues
 * under its codons, its arc objects sorted by position and the cuts of its markers. The
 * constructor copies the sequence data and places every cut into marks_, sorted by base. It then
 * walks the marks block by block to find the most label lines any block needs. block() fills one
 * block's strands, colours, residues and marks on demand, and placeLabels stacks that block's
 * labels on lines; plainText joins the blocks.
 */
#include "core/analysis/sequence_listing_layout.h"

#include "core/analysis/base_complement.h"
#include "core/analysis/site_cuts.h"

#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"
#include "core/model/string_format.h"
#include "core/sequence/feature_translation.h"

#include <algorithm>
#include <cctype>

namespace orbicle {

namespace {

// Objects at equal positions keep the plasmid's order because the sort is stable; colorAt depends
// on this position order, since it only walks the arcs forward.
template <typename T> std::vector<const T*> objectsOfKind(const PlasmidManager& p, ObjectKind k) {
    std::vector<const T*> found;
    for (const auto& object : p.objects())
        if (object->kind() == k)
            found.push_back(static_cast<const T*>(object.get()));
    std::stable_sort(found.begin(), found.end(),
                     [](const T* a, const T* b) { return a->position < b->position; });
    return found;
}

ColorRef shownColor(ColorRef color) {
    // White and black arcs are drawn gray, so an arc's base is never given kBlack, the colour
    // colorAt returns for bases outside every arc.
    return color == kWhite || color == kBlack ? SequenceListingLayout::kGray : color;
}

bool isBelow(const ListingMark& mark) {
    return mark.strand == ListingMark::Strand::Bottom;
}

/// The cells a label covers on its line, from `begin` to before `end`.
struct LabelSpan {
    std::int32_t begin;
    std::int32_t end;
};

/// Whether a label would touch one already on the line: names keep a blank cell between them.
bool crowds(const std::vector<LabelSpan>& line, LabelSpan label) {
    return std::any_of(line.begin(), line.end(), [&](LabelSpan other) {
        // A span's end is one past its last cell, so the inclusive comparisons also reject labels
        // that merely touch. With another label on cells 10..14 (end 15), a label starting at 15
        // crowds it; the first free start is 16, which leaves cell 15 blank.
        return label.begin <= other.end && other.begin <= label.end;
    });
}

/// Centres each label on its cut's gap, on the first line outwards from the strands where it
/// crowds no other, so that every name is written whole at its cut.
void placeLabels(ListingBlock& block) {
    std::vector<std::vector<LabelSpan>> above;
    std::vector<std::vector<LabelSpan>> below;
    for (const ListingMark& mark : block.marks) {
        const auto size = static_cast<std::int32_t>(mark.label.size());
        const std::int32_t gap = SequenceListingLayout::cellOfBase(mark.offset);
        // The name is centred on the cell of the base after the cut and clamped at cell 0. A
        // five-letter name at offset 0 has gap 5 and begins at 5 - 2 = 3, covering cells 3 to 7.
        const std::int32_t begin = std::max(gap - size / 2, 0);
        const LabelSpan span{begin, begin + size};
        std::vector<std::vector<LabelSpan>>& lines = isBelow(mark) ? below : above;
        std::size_t line = 0;
        if (size > 0) {
            // First fit: the lines nearest the strands are tried first, and a new outer line is
            // opened only when every existing line is crowded.
            while (line < lines.size() && crowds(lines[line], span))
                ++line;
            if (line == lines.size())
                lines.emplace_back();
            lines[line].push_back(span);
        }
        // One place is pushed per mark, even for an empty label, so labelPlaces[i] stays paired
        // with marks[i] as labelLine expects.
        block.labelPlaces.push_back({static_cast<std::int32_t>(line), begin});
    }
    // Each side gets at least one line even when it has no labels, so every block keeps a label
    // line above and below its strands.
    block.labelLinesAbove = std::max<std::int32_t>(1, static_cast<std::int32_t>(above.size()));
    block.labelLinesBelow = std::max<std::int32_t>(1, static_cast<std::int32_t>(below.size()));
}

} // namespace

char listingComplement(char base) {
    return complementBase(base, '-');
}

// arcs_ is filled in the initializer, and countLabelLines must run after placeMarks because it
// reads the sorted marks_.
SequenceListingLayout::SequenceListingLayout(const PlasmidManager& plasmid,
                                             const EnzymeList* enzymes)
    : arcs_(objectsOfKind<ArcObject>(plasmid, ObjectKind::Arc)) {
    // Without a sequence, bases_ stays empty: characterCount is 0 and the listing is one empty
    // block.
    if (plasmid.sequence) {
        bases_ = plasmid.sequence->bases;
        residues_ = residuesUnderCodons(*plasmid.sequence,
                                        plasmid.linear ? Topology::Linear : Topology::Circular);
        showsResidues_ = residues_.find_first_not_of(' ') != std::string::npos;
    }
    placeMarks(plasmid, objectsOfKind<MarkerObject>(plasmid, ObjectKind::Marker), enzymes);
    // Stores the largest per-block label-line counts, so every block can be drawn at one height.
    countLabelLines();
}

/// The base before which each cut is drawn, in position order (a site's top-strand cut
/// before its bottom-strand cut, ties in marker order). On a circle every position is taken
/// modulo the length; on a line a cut outside 0 .. length-1 is not drawn.
void SequenceListingLayout::placeMarks(const PlasmidManager& plasmid,
                                       const std::vector<const MarkerObject*>& markers,
                                       const EnzymeList* enzymes) {
    const std::int64_t length = plasmid.length;
    // A zero length places no marks, which also keeps the modulo below from dividing by zero.
    if (length <= 0)
        return;
    auto place = [&](const MarkerObject* marker, std::int64_t position,
                     ListingMark::Strand strand) {
        // The double modulo maps negative positions onto the circle. On a 100-base circle, -3
        // gives ((-3 % 100) + 100) % 100 = 97, and 103 gives 3.
        if (!plasmid.linear)
            position = ((position % length) + length) % length;
        // Only on a linear plasmid can a position still be out of range here, and such a cut is
        // dropped.
        if (position >= 0 && position < length)
            marks_.push_back({std::int32_t(position), strand, marker});
    };
    for (const MarkerObject* marker : markers) {
        // A hand-placed marker gives one mark at its own position, drawn across both strands.
        if (!marker->automatic) {
            place(marker, marker->position, ListingMark::Strand::Both);
            continue;
        }
        // An automatic marker gives one mark per strand. siteCutsOf may return positions below 0
        // or beyond the length, which place wraps or drops.
        const SiteCuts cuts = siteCutsOf(*marker, plasmid.length, enzymes);
        place(marker, cuts.top, ListingMark::Strand::Top);
        place(marker, cuts.bottom, ListingMark::Strand::Bottom);
    }
    // The stable sort keeps a marker's top cut before its bottom cut at the same base, and keeps
    // marker order for other ties.
    std::stable_sort(marks_.begin(), marks_.end(),
                     [](const PlacedMark& a, const PlacedMark& b) { return a.base < b.base; });
}

std::int32_t SequenceListingLayout::blockCount() const {
    // With 100 bases this gives 100 / 50 + 1 = 3 blocks. The last block is empty, and plainText
    // skips it.
    return characterCount() / kBasesPerBlock + 1;
}

/// The colour of base `index`, walking the arcs in position order from `arc` on. Arcs name
/// bases counted from 1, as the feature tables they come from do.
ColorRef SequenceListingLayout::colorAt(std::int32_t index, std::size_t& arc) const {
    // Arcs count bases from 1, so listing index 0 is base 1.
    const std::int64_t base = std::int64_t(index) + 1;
    // `arc` only moves forward, so the caller must ask for indices in rising order with one
    // counter; a block's colouring is then linear.
    while (arc < arcs_.size() && arcs_[arc]->lastBase() < base)
        ++arc;
    if (arc < arcs_.size() && arcs_[arc]->position <= base)
        return shownColor(arcs_[arc]->color);
    return kBlack;
}

ListingBlock SequenceListingLayout::block(std::int32_t b) const {
    ListingBlock block;
    block.start = b * kBasesPerBlock;
    // The block's first base, counted from 1, is right-aligned in four characters: the block
    // starting at 100 shows " 101".
    block.number = formatString("%4ld", long(block.start) + 1);
    // A block at or past the end keeps its number but has no bases or marks.
    if (block.start >= characterCount())
        return block;
    std::size_t arc = 0;
    // Only the last block may be shorter than 50 bases.
    const std::int32_t end = std::min(block.start + kBasesPerBlock, characterCount());
    for (std::int32_t index = block.start; index < end; ++index) {
        const char base = bases_[static_cast<std::size_t>(index)];
        block.top.push_back(base);
        block.bottom.push_back(listingComplement(base));
        block.colors.push_back(colorAt(index, arc));
    }
    // Residues are used only when there is one per base. A block whose slice is all blanks clears
    // it, so plainText writes no residue line for that block.
    if (residues_.size() == bases_.size()) {
        block.residues = residues_.substr(std::size_t(block.start), block.top.size());
        if (block.residues.find_first_not_of(' ') == std::string::npos)
            block.residues.clear();
    }
    addMarks(block);
    return block;
}

void SequenceListingLayout::addMarks(ListingBlock& block) const {
    const std::int32_t s = block.start;
    const std::int32_t e = s + kBasesPerBlock - 1;
    // The binary search needs marks_ sorted by base; e spans a full 50 bases even for a short last
    // block.
    auto mark = std::lower_bound(marks_.begin(), marks_.end(), s,
                                 [](const PlacedMark& m, std::int32_t at) { return m.base < at; });
    for (; mark != marks_.end() && mark->base <= e; ++mark)
        block.marks.push_back({mark->base - s, mark->strand, mark->marker->getLabel()});
    placeLabels(block);
}

void SequenceListingLayout::countLabelLines() {
    for (auto mark = marks_.begin(); mark != marks_.end();) {
        ListingBlock block;
        // Start of the mark's block: base 123 gives 123 - 23 = 100.
        block.start = mark->base - mark->base % kBasesPerBlock;
        addMarks(block);
        labelLinesAbove_ = std::max(labelLinesAbove_, block.labelLinesAbove);
        labelLinesBelow_ = std::max(labelLinesBelow_, block.labelLinesBelow);
        // addMarks takes every mark of that block, including this one, so the iterator always
        // advances and lands on the first mark of a later block.
        mark += static_cast<std::ptrdiff_t>(block.marks.size());
    }
}

namespace {

/// The labels of one label line above or below the strands, each at its place.
std::string labelLine(const ListingBlock& block, bool below, std::int32_t line) {
    std::string text;
    for (std::size_t i = 0; i < block.marks.size(); ++i) {
        const ListingMark& mark = block.marks[i];
        const ListingLabelPlace& place = block.labelPlaces[i];
        if (isBelow(mark) != below || mark.label.empty() || place.line != line)
            continue;
        // Cells count from the line start, number cells included, as cellOfBase does, so labels
        // line up with strandLine's columns.
        const auto cell = static_cast<std::size_t>(place.cell);
        if (text.size() < cell + mark.label.size())
            text.resize(cell + mark.label.size(), ' ');
        text.replace(cell, mark.label.size(), mark.label);
    }
    return text;
}

std::string strandLine(const std::string& number, const std::string& strand) {
    std::string line = number;
    // The number is padded with blanks, or cut, to the five number cells.
    line.resize(SequenceListingLayout::kNumberCells, ' ');
    for (std::size_t i = 0; i < strand.size(); ++i) {
        // A blank goes before every tenth base, matching cellOfBase: base 10 sits at cell 5 + 10 +
        // 1 = 16.
        if (i > 0 && i % 10 == 0)
            line.push_back(' ');
        line.push_back(strand[i]);
    }
    return line;
}

} // namespace

std::string SequenceListingLayout::plainText() const {
    std::string text;
    for (std::int32_t b = 0; b < blockCount(); ++b) {
        const ListingBlock block = this->block(b);
        if (block.top.empty())
            continue;
        for (std::int32_t line = block.labelLinesAbove - 1; line >= 0; --line)
            text += labelLine(block, false, line) + '\n';
        text += strandLine(block.number, block.top) + '\n';
        text += strandLine(std::string(), block.bottom) + '\n';
        if (!block.residues.empty()) {
            std::string residues = strandLine(std::string(), block.residues);
            // Trailing blanks of the residue line are trimmed. Something always remains, because
            // block() keeps only residues that have a non-blank.
            residues.erase(residues.find_last_not_of(' ') + 1);
            text += residues + '\n';
        }
        for (std::int32_t line = 0; line < block.labelLinesBelow; ++line)
            text += labelLine(block, true, line) + '\n';
    }
    return text;
}

} // namespace orbicle
