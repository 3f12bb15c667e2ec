#pragma once

#include "core/analysis/enzyme_entry_rules.h"
#include "core/analysis/enzyme_list.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace orbicle::testing {

inline std::string dataPath(const std::string& name) {
    return std::string(ORBICLE_TEST_DATA) + "/enzymes/" + name;
}

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The bases of a GenBank record (the letters after ORIGIN) or of a FASTA file (the
/// letters of every line not starting with '>').
inline std::string basesOf(const std::string& path) {
    const std::string text = readText(path);
    std::string bases;
    const std::size_t origin = text.find("\nORIGIN");
    if (origin != std::string::npos) {
        const std::size_t end = text.find("//", origin);
        for (std::size_t i = text.find('\n', origin + 1); i < end; ++i)
            if (std::isalpha(static_cast<unsigned char>(text[i])))
                bases += text[i];
        return bases;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.empty() || line[0] != '>')
            for (char c : line)
                if (std::isalpha(static_cast<unsigned char>(c)))
                    bases += c;
    return bases;
}

/// A list from patterns written with '^' at the cut, named E0, E1, ...
inline EnzymeList listOf(const std::vector<std::string>& patterns) {
    EnzymeList list;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        Enzyme e;
        e.name = "E" + std::to_string(i);
        const std::size_t marker = patterns[i].find('^');
        e.site = patterns[i];
        if (marker != std::string::npos) {
            e.site.erase(marker, 1);
            e.cutOffset = static_cast<std::uint16_t>(marker);
        }
        e.siteLength = static_cast<std::uint16_t>(e.site.size());
        list.add(e);
    }
    return list;
}

/// The default list as the build makes it: imported, merged, sorted, with twins.
inline EnzymeList rebaseList() {
    EnzymeList imported;
    if (!EnzymeList::importText(dataPath("rebase-commercial.txt"), imported))
        throw std::runtime_error("cannot import rebase-commercial.txt");
    EnzymeList list;
    list.merge(imported);
    list.sort();
    list.computeTwins();
    return list;
}

} // namespace orbicle::testing
