/*
 * Picks the spacing, positions and captions of position ticks along a sequence. roundTickStep
 * chooses a round step, tickPositions lists the step's multiples from 0, and tickText writes each
 * position in bases, kilobases or megabases. The unit is chosen by the whole length.
 */
#include "core/map/standard/position_ticks.h"

#include "core/map/map_texts.h"
#include "core/model/string_format.h"

#include <algorithm>

namespace orbicle {

namespace {

constexpr std::int64_t kKilobaseFrom = 10000;
constexpr std::int64_t kMegabaseFrom = 1000000;

} // namespace

std::int64_t roundTickStep(std::int64_t length, int maxTicks) {
    const std::int64_t ticks = std::max(1, maxTicks);
    // Tries the steps 1, 2, 5, 10, 20, 50 and so on, returning the first that gives at most
    // `ticks` whole steps or reaches the length. Example: length 7300 with 8 ticks: 500 gives 14,
    // 1000 gives 7, so the step is 1000.
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            const std::int64_t step = factor * power;
            if (length / step <= ticks || step >= length)
                return step;
        }
        if (power > length)
            return std::max<std::int64_t>(length, 1);
    }
}

std::vector<std::int64_t> tickPositions(std::int64_t length, std::int64_t step) {
    std::vector<std::int64_t> positions;
    // A step of zero or less would never advance the loop, so it yields no positions.
    if (length <= 0 || step <= 0)
        return positions;
    for (std::int64_t p = 0; p < length; p += step)
        positions.push_back(p);
    return positions;
}

std::string tickText(std::int64_t position, std::int64_t length) {
    // The unit follows the sequence length, not the position, so all captions on one map share a
    // unit. Example: length 2,000,000, position 1,500,000 gives "1.5 Mb".
    if (length >= kMegabaseFrom) {
        if (position % 1000000 == 0)
            return formatString("%lld Mb", static_cast<long long>(position / 1000000));
        return formatString("%.1f Mb", double(position) / 1000000.0);
    }
    if (length < kKilobaseFrom)
        return withDigitGroups(std::to_string(position));
    if (position % 1000 == 0)
        return formatString("%lld kb", static_cast<long long>(position / 1000));
    return formatString("%.1f kb", double(position) / 1000.0);
}

} // namespace orbicle
