#pragma once

#include <string>

namespace orbicle {

/// printf-style formatting into a std::string, for the program's fixed message formats.
std::string formatString(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

} // namespace orbicle
