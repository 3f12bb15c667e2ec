#pragma once

#include "core/analysis/digest_fragment.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orbicle {

/// One end of a digest fragment as a biologist writes it: the overhang, signed negative for a
/// 5' overhang, positive for a 3' overhang and 0 for a blunt end or the end of a linear
/// molecule, and the single-stranded bases read 5' to 3' on their strand (upper case).
struct DigestEnd {
    std::int64_t overhang = 0;
    std::string bases;

    friend bool operator==(const DigestEnd&, const DigestEnd&) = default;
};

/// The left end of a fragment from the sequence's bases; positions outside the sequence wrap
/// around it. A 5' overhang leaves the top strand single there, a 3' overhang the bottom one.
DigestEnd digestLeftEnd(const DigestFragment& fragment, std::string_view bases);

/// The right end of a fragment: a 5' overhang leaves the bottom strand single there, a 3'
/// overhang the top one.
DigestEnd digestRightEnd(const DigestFragment& fragment, std::string_view bases);

} // namespace orbicle
