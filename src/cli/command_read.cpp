/*
 * Handles "read": it prints one entry of a sequence file as FASTA or as JSON. The file format is
 * detected first. GenBank files go through the GenBank reader with features turned off, and other
 * readable formats go through readSequence. Both paths fill the same SequenceReadResult, which the
 * printers then use. Letters that are not bases produce a warning but do not fail the read.
 */
#include "cli/cli_args.h"
#include "cli/cli_commands.h"
#include "cli/plasmid_json.h"
#include "core/import/base_letters.h"
#include "core/import/format_detector.h"
#include "core/import/genbank_reader.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_reader.h"

#include <optional>
#include <ostream>
#include <string_view>

namespace orbicle::cli {

namespace {

// Number of bases per FASTA line.
constexpr std::size_t kFastaWidth = 60;

/// A GenBank record is read as `genbank` reads it, with the same warnings for damaged
/// sequence lines, and only its bases kept.
int readGenBankEntry(const std::string& path, std::int64_t entry, SequenceReadResult& read,
                     std::ostream& err) {
    GenBankReadOptions options;
    // runRead caps the entry at INT16_MAX through entryOption, so narrowing it to 32 bits keeps
    // its value.
    options.entry = static_cast<std::int32_t>(entry);
    options.features = false;
    SequenceData data;
    const GenBankReadResult record = readGenBankFile(data, path, options);
    // Warnings are printed before the failure check, so a failed read still shows them.
    for (const GenBankWarning& warning : record.warnings)
        reportFileError(err, path, "warning: " + warning.describe());
    // A failed GenBank read reports only the reader's reason, without the "cannot open" wording
    // used for a failed detection.
    if (!record) {
        reportFileError(err, path, record.outcome.reason);
        return kExitBadInput;
    }
    read.name = data.name;
    read.sequence = std::move(data.bases);
    read.length = static_cast<std::int32_t>(read.sequence.size());
    read.hasSequence = true;
    read.outcome = record.outcome;
    return kExitOk;
}

/// Reads the wanted entry of a sequence file in one pass, printing the error line when it
/// fails. Returns the exit code.
int readSequenceEntry(const std::string& path, std::int64_t entry, SequenceReadResult& read,
                      std::ostream& err) {
    const FormatDetection detection = detectSequenceFormat(path);
    if (!detection.outcome) {
        reportFileError(err, path, "cannot open the file (" + detection.outcome.reason + ")");
        return kExitBadInput;
    }
    // Both GenBank variants are read by the GenBank reader.
    if (detection.format == seqformat::kGenBank || detection.format == seqformat::kCaretGenBank)
        return readGenBankEntry(path, entry, read, err);
    // ASN.1 and unknown formats are never passed to readSequence and fall through to the "not
    // readable" message.
    const bool readable =
        detection.format != seqformat::kAsn1 && detection.format != seqformat::kUnknown;
    if (readable)
        read = readSequence(static_cast<int>(entry), path, detection.skipLines, detection.format);
    // A read that ends before the wanted entry has counted every entry of the file.
    if (!readable || read.entryCount < 1 || !isReadableSequenceFormat(detection.format)) {
        reportFileError(err, path, "not a readable sequence file");
        return kExitBadInput;
    }
    // For example, a file that holds 3 entries read with entry 5 reports "no entry 5 (the file
    // holds 3)".
    if (entry > read.entryCount) {
        reportFileError(err, path,
                        "no entry " + std::to_string(entry) + " (the file holds " +
                            std::to_string(read.entryCount) + ")");
        return kExitBadInput;
    }
    if (!read.outcome) {
        reportFileError(err, path,
                        "entry " + std::to_string(entry) + " holds no sequence (" +
                            read.outcome.reasonWithPlace() + ")");
        return kExitBadInput;
    }
    // A successful outcome with an empty sequence is still refused, so the printers always receive
    // at least one base.
    if (!read.hasSequence || read.length == 0) {
        reportFileError(err, path, "entry " + std::to_string(entry) + " holds no sequence");
        return kExitBadInput;
    }
    if (const std::string warning = nonBaseWarning(read.sequence); !warning.empty())
        reportFileError(err, path, "warning: " + warning);
    return kExitOk;
}

void printFasta(std::ostream& out, const SequenceReadResult& read) {
    const std::string_view sequence = read.sequence;
    std::string text;
    // The reserved size is the name plus '>' and a newline, the bases, and one newline per 60-base
    // line plus one spare. For example, 130 bases gives 130/60+1 = 3 newlines, for lines of 60, 60
    // and 10 bases.
    text.reserve(read.name.size() + 2 + sequence.size() + sequence.size() / kFastaWidth + 1);
    text += '>';
    text += read.name;
    text += '\n';
    // substr stops at the end of the sequence, so the last line holds whatever remains.
    for (std::size_t at = 0; at < sequence.size(); at += kFastaWidth) {
        text += sequence.substr(at, kFastaWidth);
        text += '\n';
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

} // namespace

int runRead(const std::vector<std::string>& arguments, CliStreams& io) {
    CliArgs args(arguments, {"--entry"});
    if (!args.onlyKnown({"--entry", "--json"}) || args.positional().size() != 1)
        return reportUsage(io.err, args, "read");
    const auto entry = entryOption(args, INT16_MAX, io.err);
    if (!entry)
        return kExitUsage;
    SequenceReadResult read;
    const int status = readSequenceEntry(args.positional()[0], *entry, read, io.err);
    if (status != kExitOk)
        return status;
    if (args.flag("--json")) {
        // The name and sequence go through textToJson rather than being stored as raw strings.
        const Json result = {{"name", textToJson(read.name)},
                             {"length", read.length},
                             {"sequence", textToJson(read.sequence)}};
        io.out << result.dump(2) << '\n';
    } else {
        printFasta(io.out, read);
    }
    return kExitOk;
}

} // namespace orbicle::cli
