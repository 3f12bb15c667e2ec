#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orbicle {

/// The pixel size of an exported bitmap, as the image-size dialog asks for it: width
/// 100..1024 and height 100..768, starting at 640 × 480 on every export.
struct ExportImageSize {
    static constexpr std::int32_t kMinWidth = 100;
    static constexpr std::int32_t kMaxWidth = 1024;
    static constexpr std::int32_t kMinHeight = 100;
    static constexpr std::int32_t kMaxHeight = 768;

    std::int32_t width = 640;
    std::int32_t height = 480;

    /// The message for the first side out of range ("Value is not in the range 100 to
    /// 1024." for the width, "... 100 to 768." for the height); nullopt when both are in range.
    std::optional<std::string> rangeError() const;
};

/// "Value is not in the range LOW to HIGH."
std::string valueRangeMessage(std::int64_t low, std::int64_t high);

} // namespace orbicle
