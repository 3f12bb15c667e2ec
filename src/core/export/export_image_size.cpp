/*
 * Checks an export size against fixed limits and builds the range message; rangeError tests the
 * width before the height, so when both are out of range only the width's limits are reported.
 */
#include "core/export/export_image_size.h"

namespace orbicle {

std::string valueRangeMessage(std::int64_t low, std::int64_t high) {
    return "Value is not in the range " + std::to_string(low) + " to " + std::to_string(high) + ".";
}

std::optional<std::string> ExportImageSize::rangeError() const {
    if (width < kMinWidth || width > kMaxWidth)
        return valueRangeMessage(kMinWidth, kMaxWidth);
    if (height < kMinHeight || height > kMaxHeight)
        return valueRangeMessage(kMinHeight, kMaxHeight);
    return std::nullopt;
}

} // namespace orbicle
