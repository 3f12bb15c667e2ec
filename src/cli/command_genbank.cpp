/*
 * Reads one entry of a feature record file with GenBank read options and prints its name,
 * definition, accession, length and features. The output is plain text or one JSON object, and
 * --bases adds the bases to either. The file is size-checked before it is read, and parser
 * warnings go to stderr whether or not the read succeeds. The JSON path builds each feature as
 * compact text with JsonObjectText and hands it to StreamedOutput one record at a time. The text
 * path gathers the whole listing in memory and writes it at once.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/json_object_text.h"
#include "cli/streamed_output.h"
#include "core/import/feature_record_reader.h"
#include "core/import/genbank_reader.h"
#include "core/import/genbank_tables.h"
#include "core/model/file_io.h"

#include <algorithm>
#include <ostream>
#include <span>
#include <sstream>

namespace orbicle::cli {

namespace {

/// One feature as a compact JSON object: the stored fields under their model names, then the
/// key's text, the names lists and maps use, and the stretches it covers.
void appendFeature(std::string& out, const Feature& feature, std::int32_t sequenceLength) {
    JsonObjectText item(out);
    item.field("key", std::int64_t(feature.key)).field("count", std::int64_t(feature.count));
    // count may exceed the stored positions, so only the first min(count, kMaxPositions) are
    // written; "count" itself is still reported as stored.
    const std::size_t positions = std::min<std::size_t>(feature.count, Feature::kMaxPositions);
    // Each element lambda appends straight into out, the same string item writes to, so nested
    // values land inside the open object.
    appendJsonArray(item.open("positions"), std::span(feature.positions.data(), positions),
                    [&out](std::int32_t position) { out += std::to_string(position); });
    item.field("complement", std::int64_t(feature.complement))
        .text("product", feature.product)
        .text("standardName", feature.standardName)
        .text("note", feature.note)
        .text("locationText", feature.locationText)
        .text("keyText", feature.keyText)
        .text("label", feature.label)
        .text("gene", feature.gene)
        .text("locusTag", feature.locusTag);
    appendJsonArray(item.open("parts"), feature.parts, [&out](const FeaturePart& part) {
        JsonObjectText(out)
            .field("offset", std::int64_t(part.offset))
            .field("length", std::int64_t(part.length))
            .field("complement", part.complement)
            .close();
    });
    appendJsonArray(item.open("qualifiers"), feature.qualifiers,
                    [&out](const FeatureQualifier& qualifier) {
                        JsonObjectText(out)
                            .text("name", qualifier.name)
                            .text("value", qualifier.value)
                            .field("quoted", qualifier.quoted)
                            .close();
                    });
    item.text("keyName", feature.keyName())
        .text("name", feature.name())
        .text("shortName", feature.shortName());
    // Ranges depend on the sequence length, so the record's length is passed in.
    appendJsonArray(item.open("ranges"), feature.ranges(sequenceLength),
                    [&out](const FeatureRange& range) {
                        JsonObjectText(out)
                            .field("first", std::int64_t(range.first))
                            .field("length", std::int64_t(range.length))
                            .field("complement", range.complement)
                            .close();
                    });
    item.close();
}

// Writes Latin-1 text as a JSON string literal, using the same appendString rule the feature
// objects use.
std::string jsonString(std::string_view latin1) {
    std::string text;
    JsonObjectText::appendString(text, latin1);
    return text;
}

/// The record as one JSON object, written as it is formed: each feature is formed and written
/// on its own line, so a genome's features are never held as one document.
void printJson(std::ostream& stream, const SequenceData& data,
               const std::vector<GenBankWarning>& warnings, bool withBases) {
    StreamedOutput out(stream);
    out << "{\n  \"name\": " << jsonString(data.name)
        << ",\n  \"definition\": " << jsonString(data.definition)
        << ",\n  \"accession\": " << jsonString(data.accession)
        << ",\n  \"length\": " << std::int64_t(data.length())
        << ",\n  \"status\": " << std::int64_t(data.status) << ",\n  \"features\": [";
    bool first = true;
    // One buffer is cleared and reused for every feature and warning, so only one item's text is
    // held at a time.
    std::string item;
    for (const Feature& feature : data.features) {
        item.clear();
        appendFeature(item, feature, data.length());
        // The first element gets no leading comma; an empty array prints as "[]" because first is
        // still true when it closes.
        out << (first ? "\n    " : ",\n    ") << item;
        first = false;
        // Ends one feature's record for StreamedOutput; the warnings below are not ended one by
        // one.
        out.endRecord();
    }
    out << (first ? "]" : "\n  ]") << ",\n  \"warnings\": [";
    first = true;
    for (const GenBankWarning& warning : warnings) {
        item.clear();
        JsonObjectText(item)
            .field("line", std::int64_t(warning.line))
            .text("text", warning.text)
            .close();
        out << (first ? "\n    " : ",\n    ") << item;
        first = false;
    }
    out << (first ? "]" : "\n  ]");
    if (withBases)
        out << ",\n  \"bases\": " << jsonString(data.bases);
    out << "\n}\n";
}

void printRecord(std::ostream& stream, const SequenceData& data, bool withBases) {
    // One write for the whole record: thousands of features print at the speed of the disk.
    std::ostringstream out;
    out << "name: " << data.name << "\ndefinition: " << data.definition
        << "\naccession: " << data.accession << "\nlength: " << data.length()
        << "\nfeatures: " << data.features.size() << '\n';
    for (const Feature& feature : data.features) {
        out << "  " << feature.name() << "  " << feature.locationText;
        // Position brackets appear only for a feature with positions. With count 2, positions 10
        // and 250 and complement set, it prints "  [10..250, complement]"; with count 1 and no
        // complement it prints "  [10]".
        if (feature.count >= 1)
            out << "  [" << feature.positions[0];
        if (feature.count >= 2)
            out << ".." << feature.positions[1];
        if (feature.count >= 1)
            out << (feature.complement ? ", complement]" : "]");
        // A part count is shown only for a feature of two or more parts.
        if (feature.parts.size() > 1)
            out << "  " << feature.parts.size() << " parts";
        out << '\n';
    }
    if (withBases)
        out << data.bases << '\n';
    stream << out.view();
}

} // namespace

int runGenBank(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"--entry"});
    if (!args.onlyKnown({"--entry", "--json", "--bases"}) || args.positional().size() != 1)
        return reportUsage(io.err, args, "genbank");
    // The entry number may go up to INT32_MAX and is narrowed to the int32 read option below.
    const auto entry = entryOption(args, INT32_MAX, io.err);
    if (!entry)
        return kExitUsage;
    GenBankReadOptions options;
    options.entry = static_cast<std::int32_t>(*entry);
    const std::string& path = args.positional()[0];
    // The file is checked against kMaxSequenceFileBytes before any parsing.
    if (reportIfFailed(io.err, path, checkInputFile(path, kMaxSequenceFileBytes)))
        return kExitBadInput;
    SequenceData data;
    const GenBankReadResult read = readFeatureRecordFile(data, path, options);
    // Warnings come first, even when the read then fails.
    for (const GenBankWarning& warning : read.warnings)
        reportFileError(io.err, path, "warning: " + warning.describe());
    if (!read) {
        // A file that could not be opened gets its reason in brackets; any other failure prints
        // the reason alone.
        reportFileError(io.err, path,
                        read.outcome.fileFailed()
                            ? "cannot open the file (" + read.outcome.reason + ")"
                            : read.outcome.reason);
        return kExitBadInput;
    }
    if (args.flag("--json"))
        printJson(io.out, data, read.warnings, args.flag("--bases"));
    else
        printRecord(io.out, data, args.flag("--bases"));
    return kExitOk;
}

} // namespace orbicle::cli
