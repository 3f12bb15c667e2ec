#include "core/model/label_tag.h"

namespace orbicle {

void appendLabelTag(std::string& text, std::string_view tag) {
    if (text.find(tag) != std::string::npos)
        return;
    text += ' ';
    text += tag;
}

void appendLabelTag(StyleText& label, std::string_view tag) {
    if (label.text.find(tag) != std::string::npos)
        return;
    // Labels read from old files may carry fewer style bytes than characters.
    label.styles.resize(label.text.size(), char(StyleText::kPlain));
    appendLabelTag(label.text, tag);
    label.styles.resize(label.text.size(), char(StyleText::kPlain));
}

} // namespace orbicle
