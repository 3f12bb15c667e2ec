#pragma once

#include "core/model/sequence_data.h"

#include <istream>
#include <string>

namespace orbicle {

class SequenceLoader;

/// Fills `data` from a GenBank file: LOCUS text as name, DEFINITION, ACCESSION, the feature
/// table and the ORIGIN bases. False (with `data` cleared) when the file cannot be opened.
///
/// Implementation notes: keywords are recognised as the first word of a line at any
/// indentation; a line whose first word is not a keyword continues the previous keyword's text
/// (at most 1000 characters are collected per field). Only /product, /standard_name and /note
/// are stored, and a location becomes the span from its first to its largest number. The record
/// ends at a line starting with "//" (a "//" inside a comment, as in a URL, does not end it).
/// Lines are read whole; a sequence line keeps every base it holds. A record without ORIGIN
/// gives an empty sequence. A "source" feature is never stored, nor are its qualifiers, and a
/// "join(" or "complement(" at the start of a continuation line continues the location.
bool ReadGenBank(SequenceData& data, const std::string& fileName);
/// The same from a stream; `sourceName` becomes `sourceFile`.
bool ReadGenBank(SequenceData& data, std::istream& in, const std::string& sourceName);

/// Fills `data` with the sequence a loader read: bases as read (no filtering), the entry name as
/// name and definition, the file as source. True when the whole sequence was copied.
bool FromLoader(SequenceData& data, const SequenceLoader& loader);

/// Empties a record before it is read again.
void ClearSequenceData(SequenceData& data);

} // namespace orbicle
