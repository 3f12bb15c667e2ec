#pragma once

#include "core/sequence/nucleotide_codes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace orbicle {

/// Which codons begin a protein: ATG alone, or every start codon of the table (for table 11
/// TTG, CTG, ATT, ATC, ATA, ATG and GTG).
enum class StartCodons { AtgOnly, Alternative };

/// A genetic code of the NCBI numbering: the amino acid (one letter, '*' for a stop) of every
/// codon, and its start codons. Codons are read with IUPAC codes: an ambiguous codon gets the
/// amino acid that all the codons it stands for share, else 'X', and is a stop or a start
/// only when all of them are. A codon with a letter that is no code is 'X'.
class GeneticCode {
  public:
    /// Table 1 (standard) or 11 (bacterial, archaeal and plant plastid); null for any other
    /// number.
    static const GeneticCode* byNumber(int number);

    int number() const { return number_; }
    char aminoAcid(std::string_view codon) const { return entry(codon).aminoAcid; }
    bool isStop(std::string_view codon) const { return entry(codon).stop; }
    bool isStart(std::string_view codon, StartCodons starts) const {
        const Entry& e = entry(codon);
        return starts == StartCodons::AtgOnly ? e.atg : e.start;
    }

  private:
    struct Entry {
        char aminoAcid = 'X';
        bool stop = false;
        bool start = false; ///< a start codon of the table
        bool atg = false;   ///< ATG itself
    };

    GeneticCode(int number, std::string_view aminoAcids, std::string_view starts);

    /// Codon of three letters; shorter text is read as unknown letters.
    const Entry& entry(std::string_view codon) const {
        const auto mask = [&](std::size_t i) { return i < codon.size() ? baseMask(codon[i]) : 0; };
        return entries_[(mask(0) << 8) | (mask(1) << 4) | mask(2)];
    }

    int number_;
    /// By the base masks of the three letters, 4 bits each.
    std::array<Entry, 4096> entries_;
};

} // namespace orbicle
