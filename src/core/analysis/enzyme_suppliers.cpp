/*
 * Parses a supplier table of name and code-letter lines into a map from enzyme name to codes, and
 * ranks names by how widely they are sold. builtIn parses the built-in text once and shares the
 * result.
 */
#include "core/analysis/enzyme_suppliers.h"

#include <sstream>

namespace orbicle {

namespace {

constexpr char kNewEnglandBiolabs = 'N';

} // namespace

EnzymeSuppliers::EnzymeSuppliers(std::string_view text) {
    std::istringstream lines{std::string(text)};
    // Blank lines are skipped and a line with a third word is dropped. A name alone stores empty
    // codes, which makes it known but not commercial, and a repeated name's later line replaces
    // the earlier one.
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, codes, extra;
        if (!(words >> name))
            continue;
        words >> codes;
        if (!(words >> extra))
            codesOf_.insert_or_assign(name, codes);
    }
}

// A function-local static, so the built-in text is parsed on the first call only.
const EnzymeSuppliers& EnzymeSuppliers::builtIn() {
    static const EnzymeSuppliers suppliers(builtInSupplierText());
    return suppliers;
}

std::string_view EnzymeSuppliers::codes(const std::string& name) const {
    const auto it = codesOf_.find(name);
    // The view points into the string stored in the map and stays valid while this object lives.
    return it == codesOf_.end() ? std::string_view() : std::string_view(it->second);
}

bool EnzymeSuppliers::moreFamiliar(const std::string& a, const std::string& b) const {
    const std::string_view codesA = codes(a);
    const std::string_view codesB = codes(b);
    // For example, codes "BNR" beat "NR" by count. "NR" beats "BR" because the counts tie and only
    // the first has 'N'. Otherwise the byte-wise smaller name wins.
    if (codesA.size() != codesB.size())
        return codesA.size() > codesB.size();
    const bool newEnglandA = codesA.find(kNewEnglandBiolabs) != std::string_view::npos;
    const bool newEnglandB = codesB.find(kNewEnglandBiolabs) != std::string_view::npos;
    if (newEnglandA != newEnglandB)
        return newEnglandA;
    return a < b;
}

} // namespace orbicle
