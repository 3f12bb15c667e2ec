#pragma once

#include <cstdint>
#include <istream>

namespace orbicle {

/// The bytes from the stream's position to its end, or 0 when the stream cannot tell (a pipe);
/// the position is left where it was and the stream's state cleared.
std::uint64_t bytesToEndOf(std::istream& in);

} // namespace orbicle
