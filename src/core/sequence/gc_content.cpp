/*
 * Counts G and C against all bases of known kind, for a whole sequence, for a stretch that may run
 * across the origin, or for a series of plot windows. gcKind classifies a letter by its base mask,
 * and addLetter and removeLetter adjust a GcCount one letter at a time so gcWindows can slide a
 * window instead of counting it again.
 */
#include "core/sequence/gc_content.h"

#include "core/sequence/nucleotide_codes.h"

#include <algorithm>

namespace orbicle {

namespace {

/// How a letter counts: +1 GC, 0 AT, -1 unknown.
int gcKind(char letter) {
    // A mask of C and G together counts as GC and A and T together as AT; a mask mixing the two
    // groups, or zero, is left out.
    switch (baseMask(letter)) {
    case kBaseC:
    case kBaseG:
    case kBaseC | kBaseG:
        return 1;
    case kBaseA:
    case kBaseT:
    case kBaseA | kBaseT:
        return 0;
    default:
        return -1;
    }
}

void addLetter(GcCount& count, char letter) {
    const int kind = gcKind(letter);
    if (kind < 0)
        return;
    count.gc += kind;
    ++count.counted;
}

void removeLetter(GcCount& count, char letter) {
    const int kind = gcKind(letter);
    if (kind < 0)
        return;
    count.gc -= kind;
    --count.counted;
}

} // namespace

GcCount countGc(std::string_view bases) {
    GcCount count;
    for (char letter : bases)
        addLetter(count, letter);
    return count;
}

GcCount countGc(std::string_view bases, std::int32_t first, std::int32_t length) {
    const auto n = static_cast<std::int64_t>(bases.size());
    if (first < 0 || first >= n || length <= 0)
        return {};
    // taken caps the length at one full round; beforeEnd is the part up to the end and the rest
    // wraps to the start. With 10 bases, first 8 and length 5: bases 8 and 9, then 0 to 2.
    const std::int64_t taken = std::min<std::int64_t>(length, n);
    const std::int64_t beforeEnd = std::min<std::int64_t>(taken, n - first);
    GcCount count = countGc(bases.substr(std::size_t(first), std::size_t(beforeEnd)));
    const GcCount wrapped = countGc(bases.substr(0, std::size_t(taken - beforeEnd)));
    count.gc += wrapped.gc;
    count.counted += wrapped.counted;
    return count;
}

std::vector<GcWindow> gcWindows(std::string_view bases, std::int32_t window, std::int32_t step,
                                Topology topology) {
    std::vector<GcWindow> windows;
    const auto n = static_cast<std::int32_t>(bases.size());
    if (window < 1 || step < 1 || n == 0)
        return windows;
    const std::int32_t size = std::min(window, n);
    const bool circular = topology == Topology::Circular;
    // On a circle a window may start at any base up to the last; on a line only where the whole
    // window still fits, so a sequence shorter than a window gives the single window at 0.
    const std::int32_t lastFirst = circular ? n - 1 : n - size;
    GcCount count = countGc(bases, 0, size);
    std::int32_t counted = 0; // first base of `count`
    for (std::int32_t first = 0; first <= lastFirst; first += step) {
        // Slide the window along base by base when that is cheaper than counting it afresh.
        if (first - counted < size) {
            for (; counted < first; ++counted) {
                removeLetter(count, bases[std::size_t(counted)]);
                addLetter(count, bases[std::size_t((std::int64_t(counted) + size) % n)]);
            }
        } else {
            count = countGc(bases, first, size);
            counted = first;
        }
        windows.push_back({first, size, count});
        if (lastFirst - first < step)
            break;
    }
    return windows;
}

} // namespace orbicle
