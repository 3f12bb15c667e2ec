#include "core/cloning/gel_ladder.h"

#include <algorithm>
#include <charconv>

namespace orbicle {

namespace {

constexpr std::int32_t kLargestBand = 1000000000;

std::optional<std::int32_t> parseSize(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at != end || value < 1 || value > kLargestBand)
        return std::nullopt;
    return value;
}

std::optional<GelLadder> userLadder(std::string_view text) {
    GelLadder ladder{"ladder", {}};
    while (true) {
        const std::size_t comma = text.find(',');
        const auto size = parseSize(text.substr(0, comma));
        if (!size)
            return std::nullopt;
        ladder.sizes.push_back(*size);
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    std::sort(ladder.sizes.begin(), ladder.sizes.end(), std::greater<>());
    ladder.sizes.erase(std::unique(ladder.sizes.begin(), ladder.sizes.end()), ladder.sizes.end());
    return ladder;
}

} // namespace

GelLadder oneKbLadder() {
    return {"1 kb ladder", {10000, 8000, 6000, 5000, 4000, 3000, 2000, 1500, 1000, 500}};
}

GelLadder hundredBpLadder() {
    return {"100 bp ladder", {1500, 1200, 1000, 900, 800, 700, 600, 500, 400, 300, 200, 100}};
}

std::optional<GelLadder> ladderNamed(std::string_view text) {
    if (text == "1kb")
        return oneKbLadder();
    if (text == "100bp")
        return hundredBpLadder();
    return userLadder(text);
}

} // namespace orbicle
