// The editing operations of SequenceData.
#include "core/model/sequence_data.h"

#include <limits>

namespace orbicle {

bool SequenceData::deleteBases(std::int32_t from, std::int32_t to) {
    const std::int32_t size = length();
    // A `to` past the end wraps: with 10 bases, deleteBases(8, 12) turns `to` into 2 and deletes
    // 8..9 and 0..2.
    const bool pastEnd = to >= size;
    if (pastEnd)
        to -= size;
    if (from < 0 || from >= size || to < 0 || to >= size)
        return false;
    const bool wraps = pastEnd || to < from;
    // A wrapping range that reaches `from` again would delete bases twice.
    if (wraps && to >= from)
        return false;
    const auto first = static_cast<std::size_t>(from);
    const auto last = static_cast<std::size_t>(to);
    if (wraps)
        bases = bases.substr(last + 1, first - last - 1);
    else
        bases.erase(first, last - first + 1);
    rescanNeeded = true;
    return true;
}

bool SequenceData::insert(std::int32_t at, std::optional<std::string_view> text,
                          std::int32_t count) {
    if (at < 0 || at > length() || count < 0)
        return false;
    // Refuses an insertion that would push the length past what int32 holds.
    if (count > std::numeric_limits<std::int32_t>::max() - length())
        return false;
    // Text shorter than `count` is refused; from longer text only the first `count` characters go
    // in.
    if (text && text->size() < static_cast<std::size_t>(count))
        return false;
    const auto where = static_cast<std::size_t>(at);
    if (text)
        bases.insert(where, text->substr(0, static_cast<std::size_t>(count)));
    else
        bases.insert(where, static_cast<std::size_t>(count), 'X');
    rescanNeeded = true;
    return true;
}

bool SequenceData::rotate(std::int32_t p) {
    if (p < 0 || p >= length())
        return false;
    const auto split = static_cast<std::size_t>(p);
    // "ABCDE" rotated at 2 gives "CDEAB".
    bases = bases.substr(split) + bases.substr(0, split);
    rescanNeeded = true;
    return true;
}

} // namespace orbicle
