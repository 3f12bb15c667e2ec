/*
 * Looks up attributes and children of a parsed element by exact name, using linear scans in stored
 * order. The returned pointers point into the element's own vectors, so they stay valid only while
 * those vectors are not changed.
 */
#include "core/import/xml_element.h"

namespace orbicle {

const std::string* XmlElement::attribute(std::string_view key) const {
    // The first matching attribute wins, but the parser refuses repeated attributes, so at most
    // one can match.
    for (const auto& [attributeName, value] : attributes)
        if (attributeName == key)
            return &value;
    return nullptr;
}

const XmlElement* XmlElement::child(std::string_view childName) const {
    for (const XmlElement& element : children)
        if (element.name == childName)
            return &element;
    return nullptr;
}

// Pointers follow the order of `children`, and an empty vector means no child has that name.
std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
    std::vector<const XmlElement*> found;
    for (const XmlElement& element : children)
        if (element.name == childName)
            found.push_back(&element);
    return found;
}

} // namespace orbicle
