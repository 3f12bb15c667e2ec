// Detection, listing and reading of arbitrary bytes as every sequence format.
#include "core/import/format_detector.h"
#include "core/import/sequence_reader.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

// Reads the same bytes once for every pair of a format number from the list and a choice of -1, 1
// or 2, with the detected format at the head of the list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream detectIn(text);
    const orbicle::FormatDetection detection = orbicle::detectSequenceFormat(detectIn);
    const int formats[] = {
        detection.format, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19};
    for (int format : formats) {
        for (int choice : {-1, 1, 2}) {
            // Each read gets a fresh stream, because the previous read has consumed it and may
            // have left it failed.
            std::istringstream in(text);
            orbicle::readSequence(in, choice, detection.skipLines, format, "fuzz");
        }
    }
    return 0;
}
