#include "core/import/feature_map_label.h"

namespace orbicle {

namespace {

/// Map labels longer than this many characters are shortened.
constexpr std::size_t kMaxLabelLength = 30;
/// Map texts hold one byte per character (Latin-1), which has no ellipsis character.
constexpr const char* kEllipsis = "...";

} // namespace

std::string featureMapLabel(const Feature& feature) {
    std::string label = feature.shortName();
    if (label.size() <= kMaxLabelLength)
        return label;
    label.resize(kMaxLabelLength - std::char_traits<char>::length(kEllipsis));
    while (!label.empty() && label.back() == ' ')
        label.pop_back();
    return label + kEllipsis;
}

} // namespace orbicle
