#include "core/cloning/gel_layout.h"

#include <algorithm>
#include <cmath>

namespace orbicle {

namespace {

constexpr double kTopMargin = 0.12;     // of the height: lane titles and wells
constexpr double kBottomMargin = 0.05;  // of the height
constexpr double kLadderMargin = 0.14;  // of the width: the ladder's size labels
constexpr double kBandThickness = 0.01; // of the height, for one fragment
constexpr double kRunPadding = 0.04;    // of the run, above the largest and below the smallest

struct Migration {
    double logLargest = 0.0;
    double logSmallest = 0.0;
    double top = 0.0;
    double length = 0.0;

    double yOf(std::int32_t size) const {
        const double span = logLargest - logSmallest;
        const double fraction = span > 0.0 ? (logLargest - std::log10(size)) / span : 0.5;
        return top + length * (kRunPadding + (1.0 - 2.0 * kRunPadding) * fraction);
    }
};

Migration migrationFor(const GelLadder& ladder, const std::vector<GelSample>& samples, double top,
                       double length) {
    std::int32_t largest = 0;
    std::int32_t smallest = INT32_MAX;
    auto take = [&](std::int32_t size) {
        if (size <= 0)
            return;
        largest = std::max(largest, size);
        smallest = std::min(smallest, size);
    };
    std::for_each(ladder.sizes.begin(), ladder.sizes.end(), take);
    for (const GelSample& sample : samples)
        std::for_each(sample.sizes.begin(), sample.sizes.end(), take);
    if (largest == 0)
        return {0.0, 0.0, top, length};
    return {std::log10(largest), std::log10(smallest), top, length};
}

/// The bands of one lane from the top, fragments that run together merged.
std::vector<GelBand> bandsOf(std::vector<std::int32_t> sizes, const Migration& migration,
                             double thickness) {
    std::erase_if(sizes, [](std::int32_t size) { return size <= 0; });
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    std::vector<GelBand> bands;
    double sumOfY = 0.0;
    for (std::int32_t size : sizes) {
        const double y = migration.yOf(size);
        if (!bands.empty() && y - migration.yOf(bands.back().sizes.back()) < thickness) {
            sumOfY += y;
        } else {
            bands.push_back({y, 0.0, {}});
            sumOfY = y;
        }
        GelBand& band = bands.back();
        band.sizes.push_back(size);
        band.y = sumOfY / static_cast<double>(band.sizes.size());
        band.thickness = thickness * (1.0 + 0.6 * static_cast<double>(band.sizes.size() - 1));
    }
    return bands;
}

} // namespace

GelLayout layOutGel(const GelLadder& ladder, const std::vector<GelSample>& samples, double width,
                    double height) {
    GelLayout gel;
    gel.width = width;
    gel.height = height;
    gel.wellY = height * kTopMargin;
    gel.wellHeight = height * kBandThickness;
    gel.runEnd = height * (1.0 - kBottomMargin);
    const double runStart = gel.wellY + gel.wellHeight;
    const Migration migration = migrationFor(ladder, samples, runStart, gel.runEnd - runStart);
    const double thickness = height * kBandThickness;

    const double lanesLeft = width * kLadderMargin;
    const double pitch = (width - lanesLeft) / static_cast<double>(samples.size() + 1);
    const double laneWidth = pitch * 0.7;
    auto laneAt = [&](std::size_t index) { return lanesLeft + pitch * (index + 0.15); };

    gel.lanes.push_back(
        {ladder.name, laneAt(0), laneWidth, true, bandsOf(ladder.sizes, migration, thickness)});
    for (std::size_t i = 0; i < samples.size(); ++i)
        gel.lanes.push_back({samples[i].title, laneAt(i + 1), laneWidth, false,
                             bandsOf(samples[i].sizes, migration, thickness)});
    return gel;
}

} // namespace orbicle
