/*
 * Tests genetic codes 1 and 11 on codons with ambiguity codes and on their start codons, the
 * translation of joined and complemented locations and of six reading frames, the refusals of
 * translateLocation with their messages, and the comparison of a protein with a recorded
 * /translation.
 */
#include "core/sequence/genetic_code.h"
#include "core/sequence/translation.h"

#include <gtest/gtest.h>

namespace orbicle {
namespace {

TEST(GeneticCode, ReadsCodonsWithAmbiguityCodes) {
    struct Case {
        const char* codon;
        char aminoAcid;
        bool stop;
    };
    // An ambiguous codon gives an amino acid only when every codon it stands for agrees: TAR is
    // TAA or TAG, both stops, while TAN also covers TAT, so X. Lower case and U are accepted; a
    // codon of other length or with other letters gives X.
    const Case cases[] = {
        {"TTT", 'F', false}, {"atg", 'M', false}, {"AUG", 'M', false}, {"TGA", '*', true},
        {"TAR", '*', true},  {"TRA", '*', true},  {"TAN", 'X', false}, {"GCN", 'A', false},
        {"ATH", 'I', false}, {"MGR", 'R', false}, {"ATX", 'X', false}, {"AT", 'X', false},
    };
    for (int table : {1, 11}) {
        const GeneticCode* code = GeneticCode::byNumber(table);
        ASSERT_NE(code, nullptr);
        for (const Case& c : cases) {
            EXPECT_EQ(code->aminoAcid(c.codon), c.aminoAcid) << c.codon;
            EXPECT_EQ(code->isStop(c.codon), c.stop) << c.codon;
        }
    }
    // Only tables 1 and 11 are known; every other number gives null.
    for (int unknown : {0, 2, 12, -1})
        EXPECT_EQ(GeneticCode::byNumber(unknown), nullptr) << unknown;
}

TEST(GeneticCode, StartCodonsOfEachTable) {
    const GeneticCode& standard = *GeneticCode::byNumber(1);
    const GeneticCode& bacterial = *GeneticCode::byNumber(11);
    // Table 1 accepts TTG, CTG and ATG as alternative starts but not GTG; table 11 adds ATT, ATC,
    // ATA and GTG, so ATH, standing for ATA, ATC or ATT, counts. AtgOnly accepts ATG alone.
    for (const char* codon : {"TTG", "CTG", "ATG"})
        EXPECT_TRUE(standard.isStart(codon, StartCodons::Alternative)) << codon;
    for (const char* codon : {"GTG", "ATT", "ATH"})
        EXPECT_FALSE(standard.isStart(codon, StartCodons::Alternative)) << codon;
    for (const char* codon : {"TTG", "CTG", "ATT", "ATC", "ATA", "ATG", "GTG", "ATH"})
        EXPECT_TRUE(bacterial.isStart(codon, StartCodons::Alternative)) << codon;
    for (const char* codon : {"GTG", "TTG", "ATH"})
        EXPECT_FALSE(bacterial.isStart(codon, StartCodons::AtgOnly)) << codon;
    // NTG stands for ATG, CTG, GTG and TTG, all starts in table 11 but GTG not in table 1; NNG
    // includes codons that start nothing.
    EXPECT_TRUE(bacterial.isStart("NTG", StartCodons::Alternative));
    EXPECT_FALSE(standard.isStart("NTG", StartCodons::Alternative));
    EXPECT_FALSE(bacterial.isStart("NNG", StartCodons::Alternative));
}

TEST(TranslateLocation, JoinsComplementsCodonStartAndOrigin) {
    // join(3..8,15..23) with codon_start 2: T|ATG GCC TTG GGT AA. -> MALG
    const std::string joined = "GGTATGGCAAAAAACTTGGGTAACC";
    // complement(join(3..8,13..21)) of ATGAAAGGG TTTTAA
    const std::string reverse = "CCTTAAAAGGGGCCCTTTCATC";
    // 11..6 on a circle of 13: ATG CCC TAA -> MP
    const std::string acrossOrigin = "CCCTAAGGGGATG";
    // 1..9 in table 11: GTG read as M at the start, as V inside
    const std::string gtgStart = "GTGGTGTAG";
    struct Case {
        const std::string* sequence;
        std::vector<LocationPart> parts;
        TranslationOptions options;
        const char* protein;
    };
    // TranslationOptions is codon_start, table and whether the first codon is read as a start. In
    // joined, 3..8 and 15..23 give TATGGCCTTGGGTAA: codon_start 2 skips the T for MALG,
    // codon_start 1 gives YGLG with the final TAA dropped. GTG becomes M only as a start in table
    // 11; 1..8 drops the incomplete TA; an inner stop stays as *, as in 1..12 of acrossOrigin, CCC
    // TAA GGG GAT.
    const Case cases[] = {
        {&joined, {{3, 8, Strand::Forward}, {15, 23, Strand::Forward}}, {2, 1, true}, "MALG"},
        {&joined, {{3, 8, Strand::Forward}, {15, 23, Strand::Forward}}, {1, 1, true}, "YGLG"},
        {&reverse, {{13, 21, Strand::Reverse}, {3, 8, Strand::Reverse}}, {1, 11, true}, "MKGF"},
        {&acrossOrigin, {{11, 6, Strand::Forward}}, {1, 1, true}, "MP"},
        {&gtgStart, {{1, 9, Strand::Forward}}, {1, 11, true}, "MV"},
        {&gtgStart, {{1, 9, Strand::Forward}}, {1, 11, false}, "VV"},
        {&gtgStart, {{1, 9, Strand::Forward}}, {1, 1, true}, "VV"},
        {&gtgStart, {{1, 8, Strand::Forward}}, {1, 11, true}, "MV"},
        {&acrossOrigin, {{1, 12, Strand::Forward}}, {1, 1, true}, "P*GD"},
    };
    for (const Case& c : cases) {
        const Translation result =
            translateLocation(*c.sequence, c.parts, Topology::Circular, c.options);
        EXPECT_TRUE(result) << result.problem;
        EXPECT_EQ(result.protein, c.protein) << *c.sequence;
    }
}

TEST(TranslateFrame, SixFramesOfASelection) {
    // ATG GCC TTG A / TGG CCT TGA / GGC CTT GA; reverse complement TCA AGG CCA T
    const GeneticCode& code = *GeneticCode::byNumber(11);
    // Frames 1 to 3 start at the first, second or third base, and -1 to -3 do the same on the
    // reverse complement TCAAGGCCAT; incomplete codons are dropped, stops kept as *, and any other
    // frame gives an empty string.
    const std::pair<int, const char*> frames[] = {{1, "MAL"},  {2, "WP*"},  {3, "GL"},
                                                  {-1, "SRP"}, {-2, "QGH"}, {-3, "KA"},
                                                  {0, ""},     {4, ""},     {-4, ""}};
    for (const auto& [frame, protein] : frames)
        EXPECT_EQ(translateFrame("ATGGCCTTGA", frame, code), protein) << frame;
}

TEST(TranslateLocation, RefusesWhatCannotBeTranslated) {
    const std::string bases = "ATGAAATAA";
    struct Case {
        std::vector<LocationPart> parts;
        Topology topology;
        TranslationOptions options;
        const char* problem;
    };
    // Parts are numbered from 1 in the messages and positions from 1 in the parts, so 0 and 10 lie
    // outside 9 bases; a part from 7 back to 3 is allowed only on a circle.
    const Case cases[] = {
        {{{1, 9, Strand::Forward}},
         Topology::Linear,
         {1, 2, true},
         "no genetic code 2 (1 and 11 are known)"},
        {{{1, 9, Strand::Forward}},
         Topology::Linear,
         {4, 1, true},
         "codon_start 4 is not 1, 2 or 3"},
        {{{1, 9, Strand::Forward}},
         Topology::Linear,
         {0, 1, true},
         "codon_start 0 is not 1, 2 or 3"},
        {{{1, 10, Strand::Forward}},
         Topology::Circular,
         {1, 1, true},
         "part 1 (1..10) lies outside the sequence of 9 bases"},
        {{{1, 3, Strand::Forward}, {0, 3, Strand::Reverse}},
         Topology::Circular,
         {1, 1, true},
         "part 2 (0..3) lies outside the sequence of 9 bases"},
        {{{7, 3, Strand::Forward}},
         Topology::Linear,
         {1, 1, true},
         "part 1 (7..3) runs across the origin of a linear sequence"},
        {{}, Topology::Linear, {1, 1, true}, "the location has no parts"},
    };
    for (const Case& c : cases) {
        const Translation result = translateLocation(bases, c.parts, c.topology, c.options);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.problem, c.problem);
        // On refusal the protein is left empty.
        EXPECT_EQ(result.protein, "");
    }
}

TEST(CompareTranslation, SaysWhereTheRecordDiffers) {
    struct Case {
        const char* computed;
        const char* recorded;
        bool same;
        std::size_t firstDifference;
        const char* description;
    };
    // The record is compared ignoring case, white space and a closing *; firstDifference is a
    // 0-based index equal to the length when both agree, while the message counts residues from 1.
    // A length difference is reported at the end of the shorter protein.
    const Case cases[] = {
        {"MKGF", "MKGF", true, 4, "matches /translation"},
        {"MKGF", "mkg\n   f*", true, 4, "matches /translation"},
        {"MKGF", "MKRF", false, 2,
         "differs from /translation at residue 3: G here, R in the record"},
        {"MKG", "MKGF", false, 3,
         "differs from /translation in length: 3 residues here, 4 in the record"},
        {"MK*GF", "MKGF", false, 2,
         "differs from /translation at residue 3: * here, G in the record"},
    };
    for (const Case& c : cases) {
        const TranslationComparison comparison = compareTranslation(c.computed, c.recorded);
        EXPECT_EQ(comparison.same, c.same) << c.computed << " / " << c.recorded;
        EXPECT_EQ(comparison.firstDifference, c.firstDifference) << c.computed;
        EXPECT_EQ(comparison.description, c.description);
    }
}

} // namespace
} // namespace orbicle
