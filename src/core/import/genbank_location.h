#pragma once

#include "core/model/feature.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

/// One stretch of a location as written: bases `first` to `last` (counted from 1), a `last`
/// below `first` running across the origin.
struct LocationStretch {
    std::int64_t first = 0;
    std::int64_t last = 0;
    bool complement = false;
};

/// A feature location read by the INSDC grammar: single bases (57), ranges (<1..>50), sites
/// between two bases (57^58), complement(...), join(...), order(...) and bond(...), nested
/// freely; a choice one-of(...), of positions or of locations, is read as the outer range of
/// its choices. White space is ignored, inside numbers too (a location wrapped across lines).
/// Stretches in other records ("J01749.1:10..20") are left out.
struct ParsedLocation {
    std::vector<LocationStretch> stretches; ///< in the order written
    bool complement = false;                ///< every stretch lies on the complementary strand
    bool singleBase = false;                ///< one base or a site between two bases
    bool remoteLeftOut = false;             ///< a stretch in another record was left out
    bool oneOf = false; ///< a choice of positions (one-of) was read as its outer range
    std::string error;  ///< why the text is no location; empty when it is

    bool ok() const { return error.empty(); }
};

ParsedLocation parseGenBankLocation(std::string_view text);

/// The text with every blank left out: a location as it reads once its lines are joined.
std::string withoutBlanks(std::string_view text);

/// What the sequence a location is checked against looks like.
struct LocationFrame {
    std::int32_t length = 0; ///< bases in the record; 0 when unknown (no sequence read)
    bool circular = true;    ///< false only when the record says it is linear
};

/// Sets a feature's location text and its positions, strand and parts from it, checked
/// against the sequence: a stretch running past the last base is cut there, one lying wholly
/// outside is left out. Returns a message for the user when the location was cut, refused or
/// could not be read (the feature then keeps no position), else an empty string.
///
/// A range whose end lies below its start runs across the origin: 3922..2 covers 3922 up to
/// the last base and 1..2, on the strand the location says. A location of several stretches
/// keeps them as parts; its span is the shortest stretch of the sequence holding them all.
std::string applyFeatureLocation(Feature& feature, std::string_view text,
                                 const LocationFrame& frame = {});

/// A qualifier value without the leading '=' and spaces, without the quotes around it and
/// trailing spaces, with every "&quot;" made a double quote and, in a quoted value, every
/// doubled quote made one.
std::string cleanQualifierValue(std::string_view text);

} // namespace orbicle
