#pragma once

#include "core/import/xml_element.h"
#include "core/model/result.h"

#include <string_view>

namespace orbicle {

/// What parsing an XML text gives: the root element, and the outcome (failed by default; the
/// byte offset of a failure is counted from the start of the text).
struct XmlParseResult {
    Result outcome;
    XmlElement root;

    explicit operator bool() const { return static_cast<bool>(outcome); }
};

/// Parses a small XML document strictly: one root element, attributes in single or double
/// quotes, character data, CDATA sections, comments, processing instructions (the XML
/// declaration among them) and the five predefined entities and character references.
///
/// Implementation notes: a document type declaration is refused, as are entities other than
/// the predefined ones, a '<' inside an attribute value, a repeated attribute, a closing tag
/// that does not match, elements nested deeper than 64 and anything but white space,
/// comments and processing instructions after the root element. Text is kept as the bytes
/// give it (UTF-8 passes through unchanged); character references are written as UTF-8.
XmlParseResult parseXml(std::string_view text);

} // namespace orbicle
