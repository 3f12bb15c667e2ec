#include "core/import/genbank_location.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace orbicle {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Reads the run of digits at `i` (clamped to the int32 range) and moves `i` past it.
std::int32_t ReadNumber(std::string_view text, std::size_t& i) {
    std::int64_t value = 0;
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    for (; i < text.size() && IsDigit(text[i]); ++i)
        value = std::min(kMax, value * 10 + (text[i] - '0'));
    return static_cast<std::int32_t>(value);
}

} // namespace

void ApplyFeatureLocation(Feature& feature, std::string_view text) {
    feature.locationText.assign(text);
    std::size_t i = 0;
    if (text.substr(0, 10) == "complement") {
        feature.complement = 1;
        i = 10;
    } else if (text.substr(0, 4) == "join") {
        i = 4;
    }
    while (i < text.size() && !IsDigit(text[i]))
        ++i;
    if (i == text.size())
        return;
    const std::int32_t first = ReadNumber(text, i);
    feature.positions[0] = first;
    feature.count = 1;
    bool further = false;
    std::int32_t largest = 0;
    while (i < text.size()) {
        if (!IsDigit(text[i])) {
            ++i;
            continue;
        }
        const std::int32_t number = ReadNumber(text, i);
        if (!further || number > largest)
            largest = number;
        further = true;
    }
    if (!further)
        return;
    if (largest < first) {
        feature.positions[1] = first;
        feature.positions[0] = largest;
        feature.complement = 1;
    } else {
        feature.positions[1] = largest;
    }
    feature.count = 2;
}

std::string CleanQualifierValue(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == '=' || text[start] == ' ' || text[start] == '"'))
        ++start;
    text.remove_prefix(start);
    while (!text.empty() && (text.back() == ' ' || text.back() == '"'))
        text.remove_suffix(1);
    constexpr std::string_view kEntity = "&quot;";
    std::string value;
    value.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text.substr(i, kEntity.size()) == kEntity) {
            value.push_back('"');
            i += kEntity.size();
        } else {
            value.push_back(text[i++]);
        }
    }
    return value;
}

} // namespace orbicle
