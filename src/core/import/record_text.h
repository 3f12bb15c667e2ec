#pragma once

#include "core/model/sequence_data.h"

#include <string>
#include <string_view>

namespace orbicle {

/// The word that names an entry in a written file: the first word of its name (the LOCUS name
/// of a GenBank record, the first word of a FASTA header), else of its definition, else
/// "unnamed".
std::string entryIdentifier(const SequenceData& data);

/// A record's accession as read from GenBank, where the header's VERSION line runs on after the
/// ACCESSION line's text ("U49845 VERSION     U49845.1"): the accession numbers and the version,
/// either empty when the text has none.
struct AccessionText {
    std::string accession;
    std::string version;
};
AccessionText splitAccession(std::string_view text);

/// Text made one line: every line end, tab or other control character becomes a space.
std::string singleLine(std::string_view text);

/// Appends `text` as lines of at most 79 characters, broken at spaces where it can be: the
/// first line after `firstPrefix`, the others after `continuation`.
void appendWrappedText(std::string& out, std::string_view firstPrefix,
                       std::string_view continuation, std::string_view text);

} // namespace orbicle
