#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orbicle {

/// The two leading integers of a PHYLIP count line ("  6 13"), read as "%d%d" reads them:
/// white space, an optional sign and digits, twice. Values are clamped to the int32 range.
struct CountLine {
    std::int32_t first = 0;
    std::int32_t second = 0;
};

std::optional<CountLine> parseCountLine(std::string_view text);

/// Reads one integer as "%d" does from the front of `text`, which is advanced past it.
std::optional<std::int32_t> parseLeadingInteger(std::string_view& text);

} // namespace orbicle
