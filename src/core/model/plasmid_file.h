#pragma once

#include "core/model/result.h"

#include <string>
#include <string_view>

namespace orbicle {

class PlasmidManager;

/// How a plasmid file is read.
struct PlasmidReadOptions {
    /// Read a file whose feature details after the record are cut short or damaged: the
    /// features keep what their records and the details before the damage hold, and the
    /// result's warnings say what was dropped. Without it such a file is refused.
    bool salvage = false;
};

/// The plasmid document file: a stream header and one PlasmidManager record holding the map
/// objects, the options and the sequence with its features.
///
/// Reading accepts PlasmidManager versions 1 to 5, TextObject versions 1 and 2, MarkerObject
/// version 1, ArcObject versions 1 and 2, and streams up to 0x0100 with one-byte string
/// lengths. References to objects already in the stream (tag 0x01) are refused: the program
/// never writes them. Bytes after the closing ']' are ignored. Counts and lengths are checked
/// against the bytes that remain before anything is allocated. A stream version above 0x0101,
/// a negative plasmid or sequence length, and a sequence whose length is not the plasmid's are
/// refused. The feature details after the record (see feature_details_block.h) are read when
/// present; when they are cut short or damaged the file is refused with the byte offset,
/// unless `options.salvage` asks for what is left. A failed read leaves the target plasmid
/// as it was.
Result readPlasmid(std::string_view bytes, PlasmidManager& plasmid,
                   const PlasmidReadOptions& options = {});
/// Reads a plasmid file from disk; anything but a regular file of at most kMaxPlasmidFileBytes
/// is refused before it is read.
Result readPlasmidFile(const std::string& path, PlasmidManager& plasmid,
                       const PlasmidReadOptions& options = {});

/// The plasmid in the newest versions of every record.
std::string writePlasmid(const PlasmidManager& plasmid);
/// Writes the plasmid file through a SafeFileWriter; on failure the previous file is untouched.
Result writePlasmidFile(const std::string& path, const PlasmidManager& plasmid);

} // namespace orbicle
