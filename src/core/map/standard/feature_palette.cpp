/*
 * Maps a feature type's key text to a band fill colour by exact, case-sensitive lookup in a fixed
 * table, and picks black or white label text for a given fill by its weighted brightness.
 */
#include "core/map/standard/feature_palette.h"

#include <array>
#include <utility>

namespace orbicle {

namespace {

using namespace feature_palette;

// Several keys share one colour; the array size must equal the entry count.
constexpr std::array<std::pair<std::string_view, ColorRef>, 21> kTypeColors{{
    {"CDS", kCds},
    {"gene", kCds},
    {"mat_peptide", kCds},
    {"sig_peptide", kCds},
    {"transit_peptide", kCds},
    {"promoter", kPromoter},
    {"-10_signal", kPromoter},
    {"-35_signal", kPromoter},
    {"TATA_signal", kPromoter},
    {"CAAT_signal", kPromoter},
    {"terminator", kTerminator},
    {"polyA_signal", kTerminator},
    {"rep_origin", kOrigin},
    {"primer_bind", kPrimer},
    {"protein_bind", kProteinBind},
    {"misc_binding", kProteinBind},
    {"RBS", kRegulatory},
    {"enhancer", kRegulatory},
    {"attenuator", kRegulatory},
    {"misc_signal", kRegulatory},
    {"misc_feature", kMisc},
}};

} // namespace

ColorRef featureTypeColor(std::string_view keyText) {
    for (const auto& [key, color] : kTypeColors)
        if (key == keyText)
            return color;
    // Unknown keys, including the empty string, fall through to light grey.
    return kOther;
}

ColorRef textColorOn(ColorRef fill) {
    // Red sits in the low byte, then green, then blue. The weights sum to 1000, so 128000 means a
    // mean brightness of 128; kCds gives 299*230 + 587*159 = 162103, so black text.
    const int red = int(fill & 0xFF);
    const int green = int((fill >> 8) & 0xFF);
    const int blue = int((fill >> 16) & 0xFF);
    // Relative brightness with the usual weights; light fills take black text.
    return 299 * red + 587 * green + 114 * blue >= 128000 ? kBlack : kWhite;
}

} // namespace orbicle
