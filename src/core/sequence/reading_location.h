#pragma once

#include "core/analysis/site_search.h"
#include "core/sequence/translation.h"

#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

/// A location as its bases are read, 5' to 3' of the molecule it stands for.
struct ReadingLocation {
    /// In reading order: complement(join(a,b)) reads b then a, both on the reverse strand, as
    /// join(complement(b),complement(a)) does.
    std::vector<LocationPart> parts;
    /// The first part's 5' end is not known ('<' on a forward part, '>' on a reverse one): its
    /// first codon is no start codon.
    bool fivePrimePartial = false;
    std::string problem; ///< why the text gives no parts; empty when it does

    explicit operator bool() const { return problem.empty(); }
};

/// Reads a GenBank location (white space ignored) into the parts a translation reads:
/// ranges, single bases, complement(...), join(...) and order(...), nested. A part in another
/// record, bond(...) or text of any other form gives a problem.
ReadingLocation readingLocation(std::string_view text);

/// The protein of a coding sequence written as a GenBank location with its /codon_start and
/// /transl_table values (1 when the feature has none): the first codon is read as a start
/// codon unless codonStart is not 1 or the location's 5' end is partial.
Translation translateCodingSequence(std::string_view sequence, Topology topology,
                                    std::string_view locationText, int codonStart, int table);

} // namespace orbicle
