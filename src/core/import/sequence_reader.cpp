#include "core/import/sequence_reader.h"

#include "core/import/format_readers.h"
#include "core/import/sequence_file.h"
#include "core/import/sequence_format.h"

#include <fstream>

namespace orbicle {

namespace {

void Dispatch(ReaderState& state, int format) {
    using namespace seqformat;
    switch (format) {
    case kIntelliGenetics:
        ReadIntelliGenetics(state);
        break;
    case kGenBank:
        ReadGenBankEntries(state, false);
        break;
    case kCaretGenBank:
        ReadGenBankEntries(state, true);
        break;
    case kNbrf:
        ReadNbrf(state);
        break;
    case kEmbl:
        ReadEmbl(state);
        break;
    case kGcg:
        ReadGcg(state);
        break;
    case kStrider:
        ReadStrider(state);
        break;
    case kFitch:
        ReadFitch(state);
        break;
    case kPearson:
        ReadPearson(state);
        break;
    case kZuker:
        ReadZuker(state);
        break;
    case kOlsen:
        ReadOlsen(state);
        break;
    case kPhylipSequential:
        ReadPhylipSequential(state);
        break;
    case kPhylipInterleaved:
        ReadPhylipInterleaved(state);
        break;
    case kPlain:
        ReadPlain(state);
        break;
    case kPir:
        ReadPir(state);
        break;
    case kMsf:
        ReadMsf(state);
        break;
    case kNexus:
        ReadNexus(state);
        break;
    default:
        break;
    }
}

/// Skips the mail header and blank lines; false when no data is left.
bool MoveToFirstData(ReaderState& state, std::int32_t skipLines) {
    for (std::int32_t i = 0; i < skipLines && !state.atEnd(); ++i)
        state.readLine();
    state.readLine();
    state.skipBlankLines();
    return !state.atEnd();
}

Result UnreadableFormat(int format) {
    return Result::failure(ResultStatus::Unsupported,
                           "format " + std::to_string(format) + " cannot be read");
}

} // namespace

SequenceReadResult ReadSequence(std::istream& in, int choice, std::int32_t skipLines, int format,
                                const std::string& inputName) {
    SequenceReadResult result;
    if (!IsReadableSequenceFormat(format)) {
        result.outcome = UnreadableFormat(format);
        return result;
    }
    if (choice < 1 && choice != ReaderState::kListEntries)
        choice = 1;
    if (choice > INT16_MAX)
        choice = INT16_MAX;
    ReaderState state(in, static_cast<std::int16_t>(choice), inputName);
    if (MoveToFirstData(state, skipLines))
        Dispatch(state, format);
    else
        state.fail(ResultStatus::UnexpectedEnd, "the file holds no data");
    result.hasSequence = true;
    result.length = static_cast<std::int32_t>(state.sequence.size());
    result.sequence = std::move(state.sequence);
    result.entryCount = state.entryCount;
    result.outcome = std::move(state.outcome);
    result.name = std::move(state.name);
    return result;
}

SequenceReadResult ReadSequence(int choice, const std::string& fileName, std::int32_t skipLines,
                                int format) {
    SequenceReadResult result;
    std::ifstream in;
    if (!IsReadableSequenceFormat(format))
        result.outcome = UnreadableFormat(format);
    else if (Result opened = OpenSequenceFile(in, fileName); !opened)
        result.outcome = std::move(opened);
    else
        result = ReadSequence(in, choice, skipLines, format, fileName);
    result.outcome.path = fileName;
    return result;
}

namespace {
SequenceListing ToListing(SequenceReadResult read) {
    SequenceListing listing;
    listing.text = std::move(read.sequence);
    listing.entryCount = read.entryCount;
    listing.outcome = std::move(read.outcome);
    return listing;
}
} // namespace

SequenceListing ListSequences(std::istream& in, std::int32_t skipLines, int format,
                              const std::string& inputName) {
    return ToListing(ReadSequence(in, ReaderState::kListEntries, skipLines, format, inputName));
}

SequenceListing ListSequences(const std::string& fileName, std::int32_t skipLines, int format) {
    return ToListing(ReadSequence(ReaderState::kListEntries, fileName, skipLines, format));
}

std::vector<std::string> ListingLines(const std::string& listingText) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < listingText.size()) {
        std::size_t end = listingText.find('\n', start);
        if (end == std::string::npos)
            end = listingText.size();
        lines.push_back(listingText.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace orbicle
