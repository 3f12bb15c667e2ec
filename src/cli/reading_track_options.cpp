#include "cli/reading_track_options.h"

#include "cli/cli_args.h"
#include "cli/sequence_reading_options.h"

#include <algorithm>
#include <cctype>

namespace orbicle::cli {

namespace {

/// Whether an argument reads as a window size rather than a file or an option: digits, with a
/// sign only so that a negative window is refused rather than taken for a file.
bool looksLikeNumber(const std::string& text) {
    const std::size_t digits = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    return text.size() > digits &&
           std::all_of(text.begin() + std::ptrdiff_t(digits), text.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

} // namespace

std::optional<ReadingTracks> takeReadingTrackOptions(std::vector<std::string>& arguments,
                                                     const char* command, std::ostream& err) {
    ReadingTracks tracks;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--orfs") {
            tracks.orfs = true;
        } else if (argument == "--gc") {
            tracks.gcWindow = ReadingTracks::kAutomaticGcWindow;
            if (i + 1 < arguments.size() && looksLikeNumber(arguments[i + 1])) {
                const std::optional<std::int64_t> window = parseInteger(arguments[++i]);
                if (!window || *window < 1 || *window > INT32_MAX) {
                    reportUsageProblem(err, "--gc needs a window of a whole number from 1",
                                       command);
                    return std::nullopt;
                }
                tracks.gcWindow = std::int32_t(*window);
            }
        } else {
            rest.push_back(argument);
        }
    }
    arguments = std::move(rest);
    return tracks;
}

} // namespace orbicle::cli
