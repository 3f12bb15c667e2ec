#pragma once

#include "core/model/style_text.h"

#include <string>
#include <string_view>

namespace orbicle {

/// Marks a label whose arc or feature was cut by a sequence edit.
inline constexpr std::string_view kFragmentTag = "(fragment)";
/// Marks a restriction-site label whose site was cut by a sequence edit.
inline constexpr std::string_view kSplitTag = "(split)";

/// Appends " " and the tag unless the text already contains the tag.
void appendLabelTag(std::string& text, std::string_view tag);
/// The same for a styled label; the appended characters are plain.
void appendLabelTag(StyleText& label, std::string_view tag);

} // namespace orbicle
