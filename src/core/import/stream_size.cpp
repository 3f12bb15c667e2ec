/*
 * Measures what remains of a stream by seeking to its end and back, answering 0 when either
 * position is unknown; clear() afterwards drops any failure state a failed seek leaves.
 */
#include "core/import/stream_size.h"

namespace orbicle {

std::uint64_t bytesToEndOf(std::istream& in) {
    std::uint64_t size = 0;
    const std::istream::pos_type start = in.tellg();
    if (start != std::istream::pos_type(-1) && in.seekg(0, std::ios::end)) {
        const std::istream::pos_type end = in.tellg();
        if (end != std::istream::pos_type(-1) && end >= start)
            size = static_cast<std::uint64_t>(end - start);
        in.seekg(start);
    }
    in.clear();
    return size;
}

} // namespace orbicle
