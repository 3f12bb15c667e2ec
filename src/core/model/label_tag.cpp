#include "core/model/label_tag.h"

namespace orbicle {

void AppendLabelTag(std::string& text, std::string_view tag) {
    if (text.find(tag) != std::string::npos)
        return;
    text += ' ';
    text += tag;
}

void AppendLabelTag(StyleText& label, std::string_view tag) {
    if (label.text.find(tag) != std::string::npos)
        return;
    // Labels read from old files may carry fewer style bytes than characters.
    label.styles.resize(label.text.size(), char(StyleText::kPlain));
    AppendLabelTag(label.text, tag);
    label.styles.resize(label.text.size(), char(StyleText::kPlain));
}

} // namespace orbicle
