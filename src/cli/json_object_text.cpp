/*
 * Writes JSON object text straight into a caller's string. Each field call adds a separating comma
 * when needed, then the quoted name and a colon, then the value. Strings are converted from
 * Latin-1 to UTF-8 and escaped as they are appended.
 */
#include "cli/json_object_text.h"

namespace orbicle::cli {

void JsonObjectText::appendString(std::string& out, std::string_view latin1) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else if (c < 0x80) {
                out += ch;
            } else {
                // Bytes 0x80 and above become two UTF-8 bytes: 0xE9 gives 0xC3 0xA9.
                out += static_cast<char>(0xC0 | (c >> 6));
                out += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
    }
    out += '"';
}

void JsonObjectText::appendName(std::string_view name) {
    // A comma goes before every name except the first one written.
    if (!first_)
        out_ += ',';
    first_ = false;
    appendString(out_, name);
    out_ += ':';
}

JsonObjectText& JsonObjectText::field(std::string_view name, std::int64_t value) {
    appendName(name);
    out_ += std::to_string(value);
    return *this;
}

JsonObjectText& JsonObjectText::field(std::string_view name, bool value) {
    appendName(name);
    out_ += value ? "true" : "false";
    return *this;
}

JsonObjectText& JsonObjectText::text(std::string_view name, std::string_view latin1) {
    appendName(name);
    appendString(out_, latin1);
    return *this;
}

std::string& JsonObjectText::open(std::string_view name) {
    // Only the name and colon are written here; the caller must append exactly one value before
    // the next field or close().
    appendName(name);
    return out_;
}

} // namespace orbicle::cli
