#pragma once

#include <string>

namespace orbicle {

/// What a sequence writer needs beyond the record itself.
struct SequenceWriteOptions {
    /// The molecule is circular (a plasmid's own topology, or what its file said).
    bool circular = false;
    /// The date of the GenBank LOCUS line ("30-SEP-2008"), used when the record's own LOCUS
    /// line gives none; EMBL and FASTA write no date.
    std::string date = "01-JAN-1980";
};

} // namespace orbicle
