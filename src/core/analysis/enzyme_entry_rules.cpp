/*
 * Checks what is typed into the enzyme editor and stores it in an EnzymeList. The pattern field is
 * split at commas and each piece is checked by checkEnzymeEntry. checkEnzymeEntries reports the
 * first failing rule across all pieces before trying any later rule. saveEnzymeEntries runs that
 * check, overwrites the selected entries in place, deletes or appends the difference and returns
 * the first index it stored.
 */
#include "core/analysis/enzyme_entry_rules.h"

#include "core/analysis/enzyme_list.h"
#include "core/model/text_chars.h"

#include <algorithm>
#include <cstring>

namespace orbicle {

namespace {

// ASCII only, so the result does not depend on the locale; other bytes come back unchanged.
char asciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// strchr also finds the string's terminating NUL, so a '\0' would otherwise pass as a pattern
// letter.
bool inPatternAlphabet(char c) {
    return c != '\0' && std::strchr(kEnzymePatternAlphabet, c) != nullptr;
}

} // namespace

std::string stripBlanks(const std::string& text) {
    return std::string(trimBlanks(text));
}

EnzymeEntryCheck checkEnzymeEntry(const std::string& nameField, const std::string& patternField) {
    EnzymeEntryCheck check;
    const std::string name = stripBlanks(nameField);
    std::string pattern = stripBlanks(patternField);
    if (name.empty() || pattern.empty()) {
        check.message = kBlankEntryMessage;
        return check;
    }
    // Example: "G^AATTC" has the marker at 1, so the site becomes "GAATTC" with cutOffset 1 and
    // siteLength 6.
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

namespace {

// Always returns at least one piece; with no comma left, substr(start, npos - start) takes the
// rest. Empty pieces are kept, so "A^T," gives "A^T" and "", which then fails as blank.
std::vector<std::string> splitPatterns(const std::string& field) {
    std::vector<std::string> patterns;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = field.find(kPatternSeparator, start);
        patterns.push_back(stripBlanks(field.substr(start, comma - start)));
        if (comma == std::string::npos)
            return patterns;
        start = comma + 1;
    }
}

} // namespace

EnzymeEntriesCheck checkEnzymeEntries(const std::string& nameField,
                                      const std::string& patternField) {
    EnzymeEntriesCheck check;
    const std::vector<std::string> patterns = splitPatterns(patternField);
    // Each rule is applied to every pattern before the next rule, so that the messages come in
    // the order of a single pattern's.
    for (const char* rule : {kBlankEntryMessage, kNoCutMarkerMessage, kIllegalCharacterMessage}) {
        // Example: patterns "GX^" and "" report the blank message because the blank rule runs
        // first, even though "GX^" comes first in the field and fails on its illegal letter.
        for (const std::string& pattern : patterns) {
            const EnzymeEntryCheck one = checkEnzymeEntry(nameField, pattern);
            if (one.message == rule) {
                check.message = rule;
                return check;
            }
        }
    }
    for (const std::string& pattern : patterns)
        check.entries.push_back(checkEnzymeEntry(nameField, pattern).enzyme);
    return check;
}

std::optional<std::size_t> saveEnzymeEntries(EnzymeList& list,
                                             const std::vector<std::int32_t>& replaced,
                                             const std::string& nameField,
                                             const std::string& patternField,
                                             std::string& message) {
    EnzymeEntriesCheck check = checkEnzymeEntries(nameField, patternField);
    message = check.message;
    if (!check)
        return std::nullopt;
    // Out-of-range indices are dropped, and sorting then removing duplicates leaves ascending
    // distinct slots, which the back-to-front removal depends on.
    std::vector<std::size_t> slots;
    for (std::int32_t index : replaced)
        if (index >= 0 && std::size_t(index) < list.count())
            slots.push_back(std::size_t(index));
    std::sort(slots.begin(), slots.end());
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    std::optional<std::size_t> first;
    // Typed entries pair with slots in order, and only four fields are overwritten, so twinIndex
    // stays. Example: three slots and one entry replace slots[0], then remove slots[2] and
    // slots[1]; two slots and three entries replace both and append one.
    for (std::size_t k = 0; k < check.entries.size() && k < slots.size(); ++k) {
        Enzyme& e = list.at(slots[k]);
        const Enzyme& typed = check.entries[k];
        e.name = typed.name;
        e.site = typed.site;
        e.cutOffset = typed.cutOffset;
        e.siteLength = typed.siteLength;
        e.userDefined = true;
        if (!first)
            first = slots[k];
    }
    // Surplus old entries go from the back, so that the indices before them hold.
    for (std::size_t k = slots.size(); k-- > check.entries.size();)
        list.remove(slots[k]);
    // first is set here only when no slot was replaced, as for a new enzyme, and then holds the
    // index of the first appended entry.
    for (std::size_t k = slots.size(); k < check.entries.size(); ++k) {
        Enzyme added = std::move(check.entries[k]);
        added.userDefined = true;
        list.add(std::move(added));
        if (!first)
            first = list.count() - 1;
    }
    // A passed check yields at least one entry, so a successful save always returns an index.
    return first;
}

std::int32_t findEnzymeByNamePrefix(const EnzymeList& list, const std::string& text) {
    const std::string prefix = stripBlanks(text);
    if (prefix.empty())
        return -1;
    // Scans in list order, so the lowest matching index wins; names shorter than the prefix are
    // skipped.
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
