/*
 * Runs one read or listing of a sequence file. The file and stream overloads of readSequence clamp
 * the choice, hand SnapGene files to their own byte reader, and otherwise build a ReaderState,
 * skip to the first data line and dispatch to the format's reader, which fills the state. The
 * state's sequence, name, count and outcome are then moved into a SequenceReadResult;
 * listSequences is readSequence with choice -1, repackaged as a SequenceListing, and listingLines
 * splits its text.
 */
#include "core/import/sequence_reader.h"

#include "core/import/format_readers.h"
#include "core/import/sequence_file.h"
#include "core/import/sequence_format.h"
#include "core/import/snapgene_reader.h"

#include <fstream>
#include <iterator>

namespace orbicle {

namespace {

void dispatch(ReaderState& state, int format) {
    using namespace seqformat;
    // kSnapGene never arrives here and unreadable codes are refused before; the default leaves the
    // state untouched.
    switch (format) {
    case kIntelliGenetics:
        readIntelliGenetics(state);
        break;
    case kGenBank:
        readGenBankEntries(state, false);
        break;
    case kCaretGenBank:
        readGenBankEntries(state, true);
        break;
    case kNbrf:
        readNbrf(state);
        break;
    case kEmbl:
        readEmbl(state);
        break;
    case kGcg:
        readGcg(state);
        break;
    case kStrider:
        readStrider(state);
        break;
    case kFitch:
        readFitch(state);
        break;
    case kPearson:
        readPearson(state);
        break;
    case kZuker:
        readZuker(state);
        break;
    case kOlsen:
        readOlsen(state);
        break;
    case kPhylipSequential:
        readPhylipSequential(state);
        break;
    case kPhylipInterleaved:
        readPhylipInterleaved(state);
        break;
    case kPlain:
        readPlain(state);
        break;
    case kPir:
        readPir(state);
        break;
    case kMsf:
        readMsf(state);
        break;
    case kNexus:
        readNexus(state);
        break;
    default:
        break;
    }
}

/// Skips the mail header and blank lines; false when no data is left.
bool moveToFirstData(ReaderState& state, std::int32_t skipLines) {
    // Reads past skipLines header lines, stopping early at end of input; the next read makes the
    // first line after them current. With skipLines 2, the third line is the one checked for
    // blanks.
    for (std::int32_t i = 0; i < skipLines && !state.atEnd(); ++i)
        state.readLine();
    state.readLine();
    state.skipBlankLines();
    return !state.atEnd();
}

Result unreadableFormat(int format) {
    return Result::failure(ResultStatus::Unsupported,
                           "format " + std::to_string(format) + " cannot be read");
}

/// A SnapGene file holds one entry: its bases, or for a listing its name.
SequenceReadResult readSnapGeneEntry(std::istream& in, int choice, const std::string& inputName) {
    SequenceReadResult result;
    // The whole stream is read into memory, since the SnapGene reader works on bytes.
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    SequenceData data;
    const GenBankReadResult read = readSnapGeneData(data, bytes, inputName);
    result.outcome = read.outcome;
    if (!read)
        return result;
    result.entryCount = 1;
    result.hasSequence = true;
    result.name = data.name;
    // Only choices -1 and 1 fill sequence; any other choice leaves it empty with length 0, which
    // SequenceLoader::load reports as holding no sequence.
    if (choice == ReaderState::kListEntries) {
        result.sequence = data.name + '\n';
    } else if (choice == 1) {
        result.sequence = std::move(data.bases);
        result.length = static_cast<std::int32_t>(result.sequence.size());
    }
    return result;
}

} // namespace

SequenceReadResult readSequence(std::istream& in, int choice, std::int32_t skipLines, int format,
                                const std::string& inputName) {
    SequenceReadResult result;
    if (!isReadableSequenceFormat(format)) {
        result.outcome = unreadableFormat(format);
        return result;
    }
    if (format == seqformat::kSnapGene)
        return readSnapGeneEntry(in, choice < 1 && choice != ReaderState::kListEntries ? 1 : choice,
                                 inputName);
    // Choice 0 or -5 becomes 1; above INT16_MAX it is capped, so 40000 reads entry 32767, as
    // ReaderState holds the choice in 16 bits.
    if (choice < 1 && choice != ReaderState::kListEntries)
        choice = 1;
    if (choice > INT16_MAX)
        choice = INT16_MAX;
    ReaderState state(in, static_cast<std::int16_t>(choice), inputName);
    if (moveToFirstData(state, skipLines))
        dispatch(state, format);
    else
        state.fail(ResultStatus::UnexpectedEnd, "the file holds no data");
    // Set whether or not the read failed, so callers must test outcome and length, not only this
    // flag.
    result.hasSequence = true;
    // The length is taken before sequence is moved out of the state.
    result.length = static_cast<std::int32_t>(state.sequence.size());
    result.sequence = std::move(state.sequence);
    result.entryCount = state.entryCount;
    result.outcome = std::move(state.outcome);
    result.name = std::move(state.name);
    return result;
}

SequenceReadResult readSequence(int choice, const std::string& fileName, std::int32_t skipLines,
                                int format) {
    SequenceReadResult result;
    std::ifstream in;
    if (!isReadableSequenceFormat(format))
        result.outcome = unreadableFormat(format);
    else if (Result opened = openSequenceFile(in, fileName); !opened)
        result.outcome = std::move(opened);
    else
        result = readSequence(in, choice, skipLines, format, fileName);
    // Set on every path, success included, so the outcome always names the file.
    result.outcome.path = fileName;
    return result;
}

namespace {
SequenceListing toListing(SequenceReadResult read) {
    SequenceListing listing;
    listing.text = std::move(read.sequence);
    listing.entryCount = read.entryCount;
    listing.outcome = std::move(read.outcome);
    return listing;
}
} // namespace

SequenceListing listSequences(std::istream& in, std::int32_t skipLines, int format,
                              const std::string& inputName) {
    return toListing(readSequence(in, ReaderState::kListEntries, skipLines, format, inputName));
}

SequenceListing listSequences(const std::string& fileName, std::int32_t skipLines, int format) {
    return toListing(readSequence(ReaderState::kListEntries, fileName, skipLines, format));
}

std::vector<std::string> listingLines(const std::string& listingText) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < listingText.size()) {
        // Splits at each newline; a final newline adds no empty line but an empty line in between
        // is kept, so "a\n\nb\n" gives "a", "", "b".
        std::size_t end = listingText.find('\n', start);
        if (end == std::string::npos)
            end = listingText.size();
        lines.push_back(listingText.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace orbicle
