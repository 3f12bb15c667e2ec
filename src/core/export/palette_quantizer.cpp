/*
 * Finds the palette entry nearest to a colour by squared red, green and blue distance and returns
 * its index. The constructor copies at most 256 entries, so every index fits a byte. indexOf
 * caches each answer in known_, keyed by the masked colour, so a colour asked for again skips the
 * search.
 */
#include "core/export/palette_quantizer.h"

#include "core/export/indexed_bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace orbicle {

PaletteQuantizer::PaletteQuantizer(std::span<const ColorRef> palette)
    : palette_(palette.begin(),
               palette.begin() +
                   std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(palette.size()), 256)) {
    if (palette_.empty())
        throw std::invalid_argument("empty palette");
}

std::uint8_t PaletteQuantizer::indexOf(ColorRef color) {
    // Only the low 24 bits take part, so colours that differ only in the top byte share one cached
    // answer.
    color &= 0xFFFFFF;
    if (const auto found = known_.find(color); found != known_.end())
        return found->second;
    const auto distance = [color](ColorRef entry) {
        const int dr = int(redOf(color)) - int(redOf(entry));
        const int dg = int(greenOf(color)) - int(greenOf(entry));
        const int db = int(blueOf(color)) - int(blueOf(entry));
        return dr * dr + dg * dg + db * db;
    };
    std::size_t best = 0;
    int bestDistance = distance(palette_[0]);
    // The strict < keeps the lowest index on a tie, and the loop stops at distance 0. For example,
    // (10,20,30) against (13,16,30) gives 9 + 16 + 0 = 25.
    for (std::size_t i = 1; i < palette_.size() && bestDistance > 0; ++i) {
        const int d = distance(palette_[i]);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    const auto index = static_cast<std::uint8_t>(best);
    known_.emplace(color, index);
    return index;
}

} // namespace orbicle
