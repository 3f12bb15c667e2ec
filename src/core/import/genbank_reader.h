#pragma once

#include "core/model/result.h"
#include "core/model/sequence_data.h"

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace orbicle {

class SequenceLoader;

/// What to read of a GenBank file.
struct GenBankReadOptions {
    std::int32_t entry = 1; ///< the record, counted from 1
    bool features = true;   ///< false skips the feature table (for callers that want the bases)
};

/// Something the reader put right or left out while reading a record, with the line of the
/// file it concerns (counted from 1; 0 for the record as a whole).
struct GenBankWarning {
    std::int64_t line = 0;
    std::string text;

    /// "line 12: text", or the text alone for the record as a whole.
    std::string describe() const;
    friend bool operator==(const GenBankWarning&, const GenBankWarning&) = default;
};

/// The outcome of reading a GenBank record. Starts failed. A record read with warnings is
/// read: the warnings say what the user should know about it.
struct GenBankReadResult {
    Result outcome;
    std::vector<GenBankWarning> warnings;

    explicit operator bool() const { return static_cast<bool>(outcome); }
};

/// Fills `data` with one record of a GenBank file: LOCUS text as name, DEFINITION, ACCESSION,
/// the feature table and the bases after ORIGIN (or after a "^^" line). Fails, leaving `data`
/// cleared, when the file cannot be read, is empty, holds no such record or no bases, or
/// holds a protein record (LOCUS length in "aa").
///
/// Implementation notes: header keywords stand in the first twelve columns, so continuation
/// text is never taken for a keyword; at most 1000 characters are collected per header field
/// and per qualifier value. In the feature table a feature key stands in column 6 and a line
/// starting in column 1 ends the table. Keys outside the feature-key table are kept with their
/// text; "source" features are not kept. Every qualifier is kept in the feature's list, in
/// order, repeated ones too; the first /product, /standard_name, /note, /label, /gene and
/// /locus_tag also fill the named fields. A line starting with '/' inside a quoted value
/// continues the value. Locations are read by the INSDC grammar once the bases are known and
/// checked against them (see applyFeatureLocation), on a circle only when the LOCUS line says
/// so; `linear` is set when it says the record is linear. A LOCUS length that no sequence can have
/// is reported. A sequence line is a base number followed
/// by bases; other characters, lines without a number, numbers that do not follow the bases
/// before them and a length other than the LOCUS line's are reported and the characters left
/// out. A record ends at a line starting with "//" or at the next record's LOCUS line.
GenBankReadResult readGenBankText(SequenceData& data, std::string_view text,
                                  const std::string& sourceName,
                                  const GenBankReadOptions& options = {});
/// The same from a file; its name becomes `sourceFile`.
GenBankReadResult readGenBankFile(SequenceData& data, const std::string& path,
                                  const GenBankReadOptions& options = {});

/// The first record of a file, for callers that need no warnings; `data` is cleared when the
/// file cannot be read.
Result readGenBank(SequenceData& data, const std::string& fileName);
/// The same from a stream; `sourceName` becomes `sourceFile`.
Result readGenBank(SequenceData& data, std::istream& in, const std::string& sourceName);

/// Fills `data` with the sequence a loader read: bases as read (no filtering), the entry name as
/// name and definition, the file as source. True when the whole sequence was copied.
bool fromLoader(SequenceData& data, const SequenceLoader& loader);

/// Empties a record before it is read again.
void clearSequenceData(SequenceData& data);

} // namespace orbicle
