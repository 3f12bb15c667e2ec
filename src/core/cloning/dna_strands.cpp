#include "core/cloning/dna_strands.h"

#include "core/analysis/base_complement.h"

#include <algorithm>
#include <cctype>

namespace orbicle {

std::string upperDna(std::string_view bases) {
    std::string upper(bases);
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (c == 'U')
            c = 'T';
    }
    return upper;
}

std::size_t firstNonBase(std::string_view bases) {
    for (std::size_t i = 0; i < bases.size(); ++i)
        if (complementBase(bases[i], 0) == 0)
            return i;
    return std::string_view::npos;
}

bool isPlainDna(std::string_view bases) {
    return !bases.empty() && firstNonBase(bases) == std::string_view::npos;
}

double gcFraction(std::string_view bases) {
    if (bases.empty())
        return 0.0;
    const auto gc = std::count_if(bases.begin(), bases.end(), [](char c) {
        const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return u == 'G' || u == 'C';
    });
    return static_cast<double>(gc) / static_cast<double>(bases.size());
}

} // namespace orbicle
