#pragma once

#include "core/model/geometry_types.h"

#include <string_view>

namespace orbicle {

/// Fill colours of feature bands by feature type, from a palette that people with the common
/// forms of colour blindness tell apart (the eight-colour set of Okabe and Ito). Types without
/// a colour of their own share a light grey.
namespace feature_palette {

inline constexpr ColorRef kCds = makeColor(0xE6, 0x9F, 0x00);         ///< orange
inline constexpr ColorRef kPromoter = makeColor(0x00, 0x9E, 0x73);    ///< bluish green
inline constexpr ColorRef kTerminator = makeColor(0xD5, 0x5E, 0x00);  ///< vermillion
inline constexpr ColorRef kOrigin = makeColor(0xF0, 0xE4, 0x42);      ///< yellow
inline constexpr ColorRef kPrimer = makeColor(0x56, 0xB4, 0xE9);      ///< sky blue
inline constexpr ColorRef kProteinBind = makeColor(0xCC, 0x79, 0xA7); ///< reddish purple
inline constexpr ColorRef kRegulatory = makeColor(0x00, 0x72, 0xB2);  ///< blue
inline constexpr ColorRef kMisc = makeColor(0x99, 0x99, 0x99);        ///< grey
inline constexpr ColorRef kOther = makeColor(0xC8, 0xC8, 0xC8);       ///< light grey

} // namespace feature_palette

/// The fill colour of a feature type given by its key text ("CDS", "promoter", ...).
ColorRef featureTypeColor(std::string_view keyText);

/// Black or white, whichever reads better on the fill colour.
ColorRef textColorOn(ColorRef fill);

} // namespace orbicle
