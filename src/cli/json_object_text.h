#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orbicle::cli {

/// Builds the compact text of one JSON object field by field, without a document in between:
/// a genome's thousands of records are written at the speed of the text. The text is what
/// nlohmann's compact dump gives for the same object, strings taken as Latin-1.
class JsonObjectText {
  public:
    explicit JsonObjectText(std::string& out) : out_(out) { out_ += '{'; }
    JsonObjectText(const JsonObjectText&) = delete;
    JsonObjectText& operator=(const JsonObjectText&) = delete;

    JsonObjectText& field(std::string_view name, std::int64_t value);
    JsonObjectText& field(std::string_view name, bool value);
    JsonObjectText& text(std::string_view name, std::string_view latin1);
    /// A field whose value the caller appends next (an array or object built in place).
    std::string& open(std::string_view name);
    void close() { out_ += '}'; }

    /// Appends `latin1` as a JSON string: UTF-8, quotes, backslashes and control characters
    /// escaped.
    static void appendString(std::string& out, std::string_view latin1);

  private:
    void appendName(std::string_view name);

    std::string& out_;
    bool first_ = true;
};

/// Appends a JSON array of `items`, each appended by `appendItem`, separated by commas.
template <class Items, class AppendItem>
void appendJsonArray(std::string& out, const Items& items, AppendItem appendItem) {
    out += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out += ',';
        first = false;
        appendItem(item);
    }
    out += ']';
}

} // namespace orbicle::cli
