#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

/// A stretch of a primer that can pair with another stretch, as 1-based inclusive base
/// numbers of the primer.
struct PrimerPairing {
    int firstFrom = 0;
    int firstTo = 0;
    int secondFrom = 0;
    int secondTo = 0;
};

/// The shortest stem of a hairpin worth a warning, and the shortest loop that can close it.
inline constexpr int kHairpinStem = 4;
inline constexpr int kHairpinLoop = 3;
/// The 3' bases that, paired with another copy of the primer, let the polymerase extend it.
inline constexpr int kDimerThreePrime = 4;
/// The length of a complementary stretch anywhere in two copies that makes them stick.
inline constexpr int kDimerStretch = 6;

/// The first hairpin found: bases that pair with bases further along with a loop of at least
/// kHairpinLoop between them, the stem kHairpinStem bases or longer.
std::vector<PrimerPairing> findHairpins(std::string_view primer);
/// The first self-dimer: the 3' end (kDimerThreePrime bases) pairing with another copy of the
/// primer, else any kDimerStretch bases pairing with another copy.
std::vector<PrimerPairing> findSelfDimers(std::string_view primer);
/// The warnings for a primer, one line each ("hairpin: bases 1-4 pair with bases 9-12").
std::vector<std::string> primerWarnings(std::string_view primer);

} // namespace orbicle
