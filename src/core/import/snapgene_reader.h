#pragma once

#include "core/import/genbank_reader.h"
#include "core/model/sequence_data.h"

#include <string>
#include <string_view>

namespace orbicle {

/// Whether the first bytes of a file are those of a SnapGene file: a cookie packet (type 9)
/// whose data starts with "SnapGene".
bool startsLikeSnapGene(std::string_view firstBytes);
/// Whether a file starts like a SnapGene file (false for one that cannot be read).
bool isSnapGeneFile(const std::string& path);

/// Fills `data` from the bytes of a SnapGene .dna file: the bases and topology of the DNA
/// packet, the features of the features packet with their segments, strands, names and
/// qualifiers, each binding site of the primers packet as a primer_bind feature, and the
/// name, description and accession of the notes packet. The warnings (all for the record as
/// a whole, line 0) name each packet of a type this reader does not know, which is skipped.
/// Fails, leaving `data` cleared, for a file that is truncated or corrupt, naming the packet
/// and the byte offset; nothing is guessed.
///
/// Implementation notes: a file is a run of packets, each a type byte, a 4-byte big-endian
/// length and that many bytes of data; the cookie packet comes first and declares the kind of
/// sequence (only DNA is read). The DNA packet is one flag byte (bit 0: circular) and the
/// bases. Features, primers and notes are XML; their text values may carry HTML markup, which
/// is removed. Segment ranges are "first-last", counted from 1, a last below the first
/// running across the origin of a circular sequence; gap segments are left out. A feature's
/// `name` becomes /label unless it has a label of its own. The packets of enzyme choices,
/// display settings, history and alignments have no place in a plasmid and are passed over
/// without a warning. The entry name is the custom map label where the file uses one, else
/// the file's name without folder and extension.
GenBankReadResult readSnapGeneData(SequenceData& data, std::string_view bytes,
                                   const std::string& sourceName);
/// The same from a file; its name becomes `sourceFile`.
GenBankReadResult readSnapGeneFile(SequenceData& data, const std::string& path);

} // namespace orbicle
