#pragma once

#include "core/analysis/enzyme.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbicle {

class EnzymeList;

/// The letters an entered pattern may contain: the nucleotide and ambiguity codes in either
/// case, and the cut marker.
inline constexpr const char* kEnzymePatternAlphabet = "ABCDGHKMNRSTUVWYabcdghkmnrstuvwy^";

inline constexpr const char* kBlankEntryMessage = "Entries must not be blank!";
inline constexpr const char* kNoCutMarkerMessage = "Patterns MUST contain a cut-site marker (^).";
inline constexpr const char* kIllegalCharacterMessage = "Pattern contains an illegal character.";
inline constexpr const char* kImportFailedMessage =
    "An error occurred while attempting to load enzyme data.";
inline constexpr const char* kEnzymeErrorCaption = "Error!";

/// The outcome of checking the two fields of the enzyme editor.
struct EnzymeEntryCheck {
    std::string message; ///< empty when the entry is acceptable
    Enzyme enzyme;       ///< name, site, cutOffset and siteLength of an acceptable entry

    explicit operator bool() const { return message.empty(); }
};

/// Checks a typed name and pattern (blanks around each are ignored): not blank, a '^' in the
/// pattern, only pattern letters. The first '^' sets the cut and is removed; any further
/// '^' stays in the site.
EnzymeEntryCheck checkEnzymeEntry(const std::string& nameField, const std::string& patternField);

/// What separates the patterns of an enzyme that has one per strand in the editor's field.
inline constexpr char kPatternSeparator = ',';

/// The outcome of checking the editor's fields for an enzyme with one or more patterns.
struct EnzymeEntriesCheck {
    std::string message;         ///< empty when the entries are acceptable
    std::vector<Enzyme> entries; ///< one per pattern, all with the name

    explicit operator bool() const { return message.empty(); }
};

/// Checks a typed name and one or more patterns separated by commas (as the editor shows an
/// enzyme with an entry per strand), each as checkEnzymeEntry does and in its order: a blank
/// name or pattern first, then a pattern without '^', then an illegal letter.
EnzymeEntriesCheck checkEnzymeEntries(const std::string& nameField,
                                      const std::string& patternField);

/// Stores checked entries as the editor's Save does: the entries `replaced` (the selected
/// enzyme's, in list order; none for a new enzyme) are replaced in place by the typed ones,
/// surplus old entries are deleted and surplus new ones appended; every stored entry becomes
/// user defined. Returns the index of the first stored entry, or nullopt with `message` set
/// when the check fails (the list is then unchanged).
std::optional<std::size_t> saveEnzymeEntries(EnzymeList& list,
                                             const std::vector<std::int32_t>& replaced,
                                             const std::string& nameField,
                                             const std::string& patternField, std::string& message);

/// The editor's Find: the first entry whose name begins with the text (blanks around it
/// ignored), compared without regard to case; -1 when none or the text is blank.
std::int32_t findEnzymeByNamePrefix(const EnzymeList& list, const std::string& text);

/// The text with leading and trailing blanks removed.
std::string stripBlanks(const std::string& text);

} // namespace orbicle
