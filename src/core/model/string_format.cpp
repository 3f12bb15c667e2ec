/*
 * Formats printf-style arguments in two passes. A sizing call runs on a copy of the va_list,
 * because using a va_list consumes it. The real call then writes into a buffer with room for the
 * terminator, which is cut off afterwards. An empty result or a format error, which gives a
 * negative count, yields an empty string.
 */
#include "core/model/string_format.h"

#include <cstdarg>
#include <cstdio>

namespace orbicle {

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string result;
    if (needed > 0) {
        result.resize(static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(result.data(), result.size(), format, args);
        result.resize(static_cast<std::size_t>(needed));
    }
    va_end(args);
    return result;
}

} // namespace orbicle
