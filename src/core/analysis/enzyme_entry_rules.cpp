#include "core/analysis/enzyme_entry_rules.h"

#include "core/analysis/enzyme_list.h"

#include <cstring>

namespace orbicle {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

bool inPatternAlphabet(char c) {
    return c != '\0' && std::strchr(kEnzymePatternAlphabet, c) != nullptr;
}

} // namespace

std::string stripBlanks(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && isBlank(text[first]))
        ++first;
    while (last > first && isBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

EnzymeEntryCheck checkEnzymeEntry(const std::string& nameField, const std::string& patternField) {
    EnzymeEntryCheck check;
    const std::string name = stripBlanks(nameField);
    std::string pattern = stripBlanks(patternField);
    if (name.empty() || pattern.empty()) {
        check.message = kBlankEntryMessage;
        return check;
    }
    const std::size_t marker = pattern.find('^');
    if (marker == std::string::npos) {
        check.message = kNoCutMarkerMessage;
        return check;
    }
    for (char c : pattern) {
        if (!inPatternAlphabet(c)) {
            check.message = kIllegalCharacterMessage;
            return check;
        }
    }
    pattern.erase(marker, 1);
    check.enzyme.name = name;
    check.enzyme.site = pattern;
    check.enzyme.cutOffset = static_cast<std::uint16_t>(marker);
    check.enzyme.siteLength = static_cast<std::uint16_t>(pattern.size());
    return check;
}

std::optional<std::size_t> saveEnzymeEntry(EnzymeList& list, std::optional<std::size_t> selected,
                                           const std::string& nameField,
                                           const std::string& patternField, std::string& message) {
    EnzymeEntryCheck check = checkEnzymeEntry(nameField, patternField);
    message = check.message;
    if (!check)
        return std::nullopt;
    if (selected && *selected < list.count()) {
        Enzyme& e = list.at(*selected);
        e.name = check.enzyme.name;
        e.site = check.enzyme.site;
        e.cutOffset = check.enzyme.cutOffset;
        e.siteLength = check.enzyme.siteLength;
        e.userDefined = true;
        return selected;
    }
    check.enzyme.userDefined = true;
    list.add(std::move(check.enzyme));
    return list.count() - 1;
}

std::int32_t findEnzymeByNamePrefix(const EnzymeList& list, const std::string& text) {
    const std::string prefix = stripBlanks(text);
    if (prefix.empty())
        return -1;
    for (std::size_t i = 0; i < list.count(); ++i) {
        const std::string& name = list.at(i).name;
        if (name.size() < prefix.size())
            continue;
        bool same = true;
        for (std::size_t k = 0; k < prefix.size() && same; ++k)
            same = asciiUpper(name[k]) == asciiUpper(prefix[k]);
        if (same)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}

} // namespace orbicle
