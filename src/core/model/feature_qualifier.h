#pragma once

#include <string>

namespace orbicle {

/// One qualifier of a feature as it was read: /name=value, /name="value" or /name alone.
struct FeatureQualifier {
    std::string name;    ///< without the slash: "note"
    std::string value;   ///< without the quotes around it; empty for a qualifier without a value
    bool quoted = false; ///< the value was written in double quotes

    friend bool operator==(const FeatureQualifier&, const FeatureQualifier&) = default;
};

} // namespace orbicle
