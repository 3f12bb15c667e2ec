#include "core/model/sequence_title.h"

#include "core/model/sequence_data.h"

#include <cctype>

namespace orbicle {

std::string mapTitleOf(const SequenceData& sequence) {
    // A GenBank name may come with the rest of its LOCUS line; the name is its first word.
    std::string name = sequence.name.substr(0, sequence.name.find_first_of(" \t"));
    std::string lower;
    for (const char c : name)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    const bool placeholder = lower.empty() || lower == "." || lower == "exported" ||
                             lower == "untitled" || lower == "unnamed" || lower == "unknown";
    if (!placeholder)
        return name;
    std::string file = sequence.sourceFile;
    const std::size_t slash = file.find_last_of("/\\");
    if (slash != std::string::npos)
        file.erase(0, slash + 1);
    const std::size_t dot = file.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
        file.erase(dot);
    if (!file.empty())
        return file;
    return sequence.definition;
}

} // namespace orbicle
