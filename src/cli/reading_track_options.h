#pragma once

#include "core/map/reading_tracks.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace orbicle::cli {

/// Takes --orfs and --gc [WINDOW] out of a drawing command's arguments, leaving the rest for
/// its own parser: --orfs draws the open reading frames, --gc the GC plot with a window of
/// WINDOW bases when a whole number follows it, else the window the sequence's length gives.
/// Nullopt after printing the usage error for a window below 1.
std::optional<ReadingTracks> takeReadingTrackOptions(std::vector<std::string>& arguments,
                                                     const char* command, std::ostream& err);

} // namespace orbicle::cli
