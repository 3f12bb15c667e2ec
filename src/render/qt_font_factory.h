#pragma once

#include "core/model/font_descr.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <string_view>

namespace orbicle {

/// Pixel height of a label font: its logical height of twice the size in tenths of a point,
/// in map units, kept at least 2 so a damaged size still gives a drawable font.
int labelPixelHeight(const FontDescr& font);

/// Makes the Qt font for a styled run: the base font at the given pixel height, with the run's
/// bold and italic style bits applied.
QFont makeRunFont(const FontDescr& base, int pixelHeight, std::uint8_t style);

/// The characters of a run as Qt text. Labels are single-byte Latin-1 text; a run in the
/// symbol style shows Latin letters as the Greek letters of the classic symbol encoding
/// ("a" is alpha), mapped to Unicode because desktop fonts rarely carry that encoding.
QString runText(std::string_view chars, std::uint8_t style);

} // namespace orbicle
