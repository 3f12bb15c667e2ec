/*
 * Holds the fixed feature-key table that Feature::key indexes and that plasmid files store by row
 * number, with lookups in both directions. featureKeyText maps a row to its word and returns empty
 * for any index outside the table. findFeatureKey searches for a word and returns the first row
 * that holds it.
 */
#include "core/model/feature_keys.h"

namespace orbicle {

// Rows are addressed by index, so a word that appears twice keeps both rows; row 63 must stay
// "misc_feature" to match kMiscFeatureKey.
const std::array<KeywordRow, 77> kFeatureKeys = {{
    {"misc_RNA", true},
    {"prim_transcript", true},
    {"precursor_RNA", true},
    {"mRNA", true},
    {"3'clip", true},
    {"3'UTR", true},
    {"5'clip", true},
    {"5'UTR", true},
    {"exon", true},
    {"CDS", true},
    {"sig_peptide", true},
    {"transit_peptide", true},
    {"mat_peptide", true},
    {"intron", true},
    {"polyA_site", true},
    {"misc_RNA", true},
    {"precursor_RNA", true},
    {"mRNA", true},
    {"rRNA", true},
    {"tRNA", true},
    {"scRNA", true},
    {"snRNA", true},
    {"prim_transcript", true},
    {"misc_difference", true},
    {"conflict", true},
    {"unsure", true},
    {"mutation", true},
    {"variation", true},
    {"allele", true},
    {"modified_base", true},
    {"old_sequence", true},
    {"source", false},
    {"repeat_region", true},
    {"repeat_unit", true},
    {"LTR", true},
    {"satellite", true},
    {"misc_recomb", true},
    {"cellular", true},
    {"iDNA", true},
    {"insertion_seq", true},
    {"provirus", true},
    {"transposon", true},
    {"virion", true},
    {"misc_signal", true},
    {"promoter", true},
    {"CAAT_signal", true},
    {"TATA_signal", true},
    {"-10_signal", true},
    {"-35_signal", true},
    {"GC_signal", true},
    {"RBS", true},
    {"polyA_signal", true},
    {"enhancer", true},
    {"attenuator", true},
    {"terminator", true},
    {"rep_origin", true},
    {"misc_binding", true},
    {"primer_bind", true},
    {"protein_bind", true},
    {"RBS", true},
    {"misc_structure", true},
    {"stem_loop", true},
    {"D-loop", true},
    {"misc_feature", true},
    {"-", false},
    {"Active-site", true},
    {"Binding-site", true},
    {"Cleavage-site", true},
    {"Inhibitory-site", true},
    {"Modified-site", true},
    {"Disulfide-bond", true},
    {"Thiolester-bond", true},
    {"Cross-links", true},
    {"Domain", true},
    {"Duplication", true},
    {"Peptide Protein", true},
    {"Region", true},
}};

std::string_view featureKeyText(std::int32_t key) {
    // The negative check comes first, since casting a negative key to size_t would wrap to a huge
    // value.
    if (key < 0 || static_cast<std::size_t>(key) >= kFeatureKeys.size())
        return {};
    return kFeatureKeys[static_cast<std::size_t>(key)].word;
}

int findFeatureKey(std::string_view key) {
    // A linear search that returns the first match: "mRNA" gives row 3, never row 17, and "RBS"
    // gives 50, never 59, so a written key always uses the earlier row.
    for (std::size_t i = 0; i < kFeatureKeys.size(); ++i)
        if (kFeatureKeys[i].word == key)
            return static_cast<int>(i);
    // A caller receiving -1 stores the key under kMiscFeatureKey and keeps the word in
    // Feature::keyText.
    return -1;
}

} // namespace orbicle
