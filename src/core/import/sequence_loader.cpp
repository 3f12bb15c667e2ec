#include "core/import/sequence_loader.h"

#include "core/import/format_detector.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_reader.h"

namespace orbicle {

std::int16_t SequenceLoader::Open(const std::string& path) {
    fileName = path;
    const FormatDetection detection = DetectSequenceFormat(path);
    error = detection.error;
    skipLines = detection.skipLines;
    if (detection.error != seqerror::kNone) {
        format = -1;
        return format;
    }
    format = detection.format;
    if (format == seqformat::kAsn1 || format == seqformat::kUnknown) {
        format = 0;
        return format;
    }
    const SequenceListing listing = ListSequences(path, skipLines, format);
    error = listing.error;
    entryCount = listing.entryCount;
    if (listing.error == seqerror::kNone && listing.entryCount >= 1)
        names = ListingLines(listing.text);
    else
        format = -1;
    return format;
}

bool SequenceLoader::Load(std::int16_t choice) {
    SequenceReadResult read = ReadSequence(choice, fileName, skipLines, format);
    error = read.error;
    length = read.length;
    hasSequence = read.hasSequence;
    sequence = std::move(read.sequence);
    name = std::move(read.name);
    if (!hasSequence || error != seqerror::kNone || length == 0) {
        format = -1;
        return false;
    }
    return true;
}

void SequenceLoader::Reset() {
    entryCount = 0;
    skipLines = 0;
    error = 0;
    format = 0;
    length = 0;
    name.clear();
    sequence.clear();
    sequence.shrink_to_fit();
    hasSequence = false;
}

} // namespace orbicle
