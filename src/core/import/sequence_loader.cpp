/*
 * Wraps detection, listing and reading behind one object whose fields hold the last result. detect
 * fills fileName, skipLines and format; open adds the entry names; load then reads one entry by
 * reusing fileName, skipLines and format, so it needs open or detect first.
 */
#include "core/import/sequence_loader.h"

#include "core/import/format_detector.h"
#include "core/import/sequence_format.h"
#include "core/import/sequence_reader.h"

namespace orbicle {

std::int16_t SequenceLoader::detect(const std::string& path) {
    fileName = path;
    const FormatDetection detection = detectSequenceFormat(path);
    outcome = detection.outcome;
    skipLines = detection.skipLines;
    if (!detection.outcome) {
        // A failed detection is an error (-1), kept apart from an unreadable format (0).
        format = -1;
        return format;
    }
    format = detection.format;
    if (format == seqformat::kAsn1 || format == seqformat::kUnknown) {
        outcome = Result::failure(ResultStatus::Unsupported, path,
                                  format == seqformat::kAsn1
                                      ? "ASN.1 files cannot be read"
                                      : "the file is in none of the sequence formats");
        format = 0;
    }
    return format;
}

std::int16_t SequenceLoader::open(const std::string& path) {
    if (detect(path) < 1)
        return format;
    const SequenceListing listing = listSequences(path, skipLines, format);
    outcome = listing.outcome;
    entryCount = listing.entryCount;
    // A listing that succeeded with no entry is turned into a failure, so open never returns a
    // usable format without names.
    if (listing.outcome && listing.entryCount >= 1) {
        names = listingLines(listing.text);
    } else {
        if (listing.outcome)
            outcome = Result::failure(ResultStatus::BadContent, path, "the file holds no entry");
        format = -1;
    }
    return format;
}

bool SequenceLoader::load(std::int16_t choice) {
    SequenceReadResult read = readSequence(choice, fileName, skipLines, format);
    outcome = std::move(read.outcome);
    length = read.length;
    hasSequence = read.hasSequence;
    sequence = std::move(read.sequence);
    name = std::move(read.name);
    if (!hasSequence || !outcome || length == 0) {
        // An outcome that already failed keeps its own reason; only an Ok outcome is replaced.
        if (outcome)
            outcome = Result::failure(ResultStatus::BadContent, fileName,
                                      "entry " + std::to_string(choice) + " holds no sequence");
        format = -1;
        return false;
    }
    return true;
}

void SequenceLoader::reset() {
    entryCount = 0;
    skipLines = 0;
    outcome = Result();
    format = 0;
    length = 0;
    name.clear();
    sequence.clear();
    // clear keeps the buffer's capacity; shrink_to_fit asks for it to be given back.
    sequence.shrink_to_fit();
    hasSequence = false;
}

} // namespace orbicle
