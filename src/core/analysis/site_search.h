#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace orbicle {

class EnzymeList;
class SequenceData;

/// Whether a molecule is a circle, whose sites may run across the origin, or a line with
/// two ends.
enum class Topology { Circular, Linear };

/// Told the index of the enzyme about to be searched and the number of enzymes; returns
/// false to abandon the search.
using SiteSearchProgress = std::function<bool(std::size_t enzymeIndex, std::size_t enzymeCount)>;

/// How the search divides its work; the defaults suit interactive use. Results never depend
/// on these.
struct SiteSearchTuning {
    /// Enzymes searched in one pass over the sequence; the progress callback can cancel
    /// between passes. One pass for all is quickest: its cost is close to one look at each
    /// position whatever the number of enzymes.
    std::size_t enzymesPerPass = 4096;
    /// Below this many pattern letters to try (sequence length times patterns), patterns are
    /// tried at every position instead of building a word table first.
    std::int64_t minWorkForTable = std::int64_t(1) << 18;
};

/// The entry whose matches stand for entry `index`: its twin when twinIndex names an earlier
/// entry (followed to the first of a chain), else the entry itself. A twinIndex that does not
/// name an earlier entry (only a damaged file has one) is ignored, so such an entry is
/// searched on its own instead of reading outside the list.
std::size_t matchedEnzymeIndex(const EnzymeList& enzymes, std::size_t index);

/// Finds every occurrence of every enzyme's site in the sequence and fills its `matches`
/// and `cutCounts`. Each site is searched as written (the other strand only through entries
/// written for it), at every position, overlapping occurrences included. On a circular
/// molecule a site may run across the end of the sequence into its beginning, and
/// cutPosition (sitePosition plus the cut offset) is taken modulo the length. On a linear
/// molecule a site lies wholly inside the sequence and the enzyme must cut between two of
/// its bases (0 < cutPosition < length); an occurrence that would cut at or beyond an end
/// cuts nothing and is not recorded. Every position thus lies in 0 .. length-1. An enzyme
/// with a twin gets the twin's count and no matches of its own. Matches are ordered by
/// sitePosition, then site length, then enzyme index.
///
/// The progress callback is called with every enzyme index in order. When it returns false
/// the search stops, keeping the matches and counts of the enzymes before that index, and
/// returns false with `rescanNeeded` left as it was. A completed search clears it.
///
/// With `keptMatches`, only the matches of the entries it marks are kept (the counts are
/// those of every entry): a caller that needs the sites of a few enzymes among millions of
/// matches spares their memory. An entry with a twin is marked through its twin's index.
bool findAllSites(SequenceData& sequence, const EnzymeList& enzymes, Topology topology,
                  const SiteSearchProgress& progress = {}, const SiteSearchTuning& tuning = {},
                  const std::vector<bool>* keptMatches = nullptr);

} // namespace orbicle
