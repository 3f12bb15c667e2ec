#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orbicle {

/// One element of a parsed XML text: its name, its attributes in the order written (entities
/// already replaced), the text directly inside it (all character data and CDATA joined) and
/// its child elements in order.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<XmlElement> children;

    /// The value of attribute `key`, or nullptr when the element has none.
    const std::string* attribute(std::string_view key) const;
    /// The first child named `childName`, or nullptr.
    const XmlElement* child(std::string_view childName) const;
    /// Every child named `childName`, in order.
    std::vector<const XmlElement*> childrenNamed(std::string_view childName) const;
};

} // namespace orbicle
