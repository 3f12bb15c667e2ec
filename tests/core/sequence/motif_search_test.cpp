/*
 * Tests motif search with IUPAC codes, mismatches, both strands and wrapping on a circle, the
 * bases a match covers, the checks on pattern and mismatch count, and the MotifHitList that steps
 * from hit to hit. A letter-by-letter search written here serves as the reference that random
 * sequences and patterns are checked against.
 */
#include "core/sequence/motif_hit_list.h"
#include "core/sequence/motif_search.h"

#include <gtest/gtest.h>

#include <random>

namespace orbicle {
namespace {

constexpr Strand kForward = Strand::Forward;
constexpr Strand kReverse = Strand::Reverse;

TEST(MotifSearch, FindsIupacPatternsWithMismatchesOnBothStrands) {
    // Each case lists every expected match; a MotifMatch is first and last position (0-based on
    // the top strand), strand and mismatch count, ordered by place with the forward strand first.
    struct Case {
        const char* what;
        std::string bases;
        std::string pattern;
        std::int32_t mismatches;
        Topology topology;
        std::vector<MotifMatch> matches;
    };
    // A match across the origin ends below its start, as 8..1 of 12 bases, and is not found on a
    // line. A pattern longer than the circle never matches, while one exactly as long may start
    // anywhere. N in the pattern accepts an R in the sequence, but A does not, so that R costs one
    // mismatch.
    const Case cases[] = {
        {"palindrome on both strands",
         "TTGAATTCAA",
         "GAATTC",
         0,
         Topology::Circular,
         {{2, 7, kForward, 0}, {2, 7, kReverse, 0}}},
        {"other strand", "AAACCGTTAAA", "AACGG", 0, Topology::Linear, {{3, 7, kReverse, 0}}},
        {"across the origin",
         "TCAAAAAAGAAT",
         "GAATTC",
         0,
         Topology::Circular,
         {{8, 1, kForward, 0}, {8, 1, kReverse, 0}}},
        {"no origin on a line", "TCAAAAAAGAAT", "GAATTC", 0, Topology::Linear, {}},
        {"N in the pattern",
         "GAATCCGAGTC",
         "GANTC",
         0,
         Topology::Linear,
         {{0, 4, kForward, 0}, {0, 4, kReverse, 0}, {6, 10, kForward, 0}, {6, 10, kReverse, 0}}},
        {"R in the sequence, N in the pattern",
         "GARTC",
         "GANTC",
         0,
         Topology::Linear,
         {{0, 4, kForward, 0}, {0, 4, kReverse, 0}}},
        {"R in the sequence is no A", "GARTC", "GAATC", 0, Topology::Linear, {}},
        {"R in the sequence as a mismatch",
         "GARTC",
         "GAATC",
         1,
         Topology::Linear,
         {{0, 4, kForward, 1}, {0, 4, kReverse, 1}}},
        {"lower case and U", "acgtac", "ACGUAC", 0, Topology::Linear, {{0, 5, kForward, 0}}},
        {"one mismatch", "TTACCTACTT", "ACGTAC", 1, Topology::Linear, {{2, 7, kForward, 1}}},
        {"fewest mismatches of each place",
         "TTACCTACTT",
         "ACGTAC",
         2,
         Topology::Linear,
         {{0, 5, kReverse, 2}, {2, 7, kForward, 1}, {4, 9, kReverse, 2}}},
        {"pattern longer than a circle", "GAATT", "GAATTC", 0, Topology::Circular, {}},
        {"pattern as long as a circle",
         "ATTCGA",
         "GAATTC",
         0,
         Topology::Circular,
         {{4, 3, kForward, 0}, {4, 3, kReverse, 0}}},
    };
    // The case's text names the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(findMotif(c.bases, c.pattern, c.mismatches, c.topology), c.matches) << c.what;
}

TEST(MotifSearch, MatchedBasesReadAlongTheirStrand) {
    const std::string bases = "TCAAACCGTTAAAGAAT";
    // A reverse match reads as the reverse complement of its top-strand span: 5..9 is CCGTT
    // forward and AACGG reverse; 13..1 wraps to GAAT plus TC, a palindrome.
    EXPECT_EQ(matchedBases(bases, {5, 9, kReverse, 0}), "AACGG");
    EXPECT_EQ(matchedBases(bases, {5, 9, kForward, 0}), "CCGTT");
    EXPECT_EQ(matchedBases(bases, {13, 1, kForward, 0}), "GAATTC");
    EXPECT_EQ(matchedBases(bases, {13, 1, kReverse, 0}), "GAATTC");
}

TEST(MotifSearch, ProblemsOfPatternAndMismatches) {
    // An empty string means the pattern and mismatch count are usable; otherwise the text says
    // why.
    EXPECT_EQ(motifProblem("GANTC", 4), "");
    EXPECT_EQ(motifProblem("acgtrymkswbdhvnu", 0), "");
    EXPECT_EQ(motifProblem("", 0), "the pattern is empty");
    EXPECT_EQ(motifProblem("GAXTC", 0), "'X' in the pattern is no IUPAC nucleotide code");
    EXPECT_EQ(motifProblem("GA-TC", 0), "'-' in the pattern is no IUPAC nucleotide code");
    // Mismatches must stay below the pattern length, so 5 letters allow at most 4.
    EXPECT_EQ(motifProblem("GANTC", 5),
              "5 mismatches are not fewer than the 5 letters of the pattern");
    EXPECT_EQ(motifProblem("GANTC", -1), "the number of mismatches is negative");
    // A pattern that motifProblem refuses yields no match at all.
    EXPECT_TRUE(findMotif("GAATTC", "GAXTTC", 1, Topology::Linear).empty());
}

TEST(MotifHitList, StepsFromHitToHitAndWrapsRound) {
    // ACGT at 2..5 (both strands, a palindrome) and across the origin at 10..1
    const MotifHitList hits("GTACGTAAAAAC", "ACGT", 0, Topology::Circular);
    // Four hits: ACGT at 2..5 on both strands and at 10..1 on both strands; the first two both
    // start at 2, so at(2) is the first hit at 10.
    ASSERT_EQ(hits.size(), 4u);
    // nextFrom gives the index of the first hit starting at or after the position, so 3 leads to
    // index 2, and 11, past the last start, wraps to index 0; with no hits it is -1.
    EXPECT_EQ(hits.nextFrom(0), 0);
    EXPECT_EQ(hits.nextFrom(3), 2);
    EXPECT_EQ(hits.at(2).first, 10);
    EXPECT_EQ(hits.nextFrom(11), 0);
    std::string marks;
    for (std::int32_t p = 0; p < 12; ++p)
        marks += hits.covers(p) ? 'x' : '.';
    // Positions 2..5 are covered, and through the wrap 10, 11, 0 and 1; 12 lies past the sequence.
    EXPECT_EQ(marks, "xxxxxx....xx");
    EXPECT_FALSE(hits.covers(12));
    const MotifHitList none("GTACGTAAAAAC", "GGGG", 0, Topology::Circular);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.nextFrom(0), -1);
    EXPECT_FALSE(none.covers(0));
}

/// Every place tried letter by letter, both strands, as the search is meant to find them.
std::vector<MotifMatch> plainSearch(const std::string& bases, const std::string& pattern,
                                    std::int32_t maxMismatches, Topology topology) {
    // The reverse pattern is the reverse complement, with every letter other than A, C, G and T
    // turned to N; that suits the N of the random patterns, which complements to itself.
    std::string reversePattern;
    for (auto it = pattern.rbegin(); it != pattern.rend(); ++it)
        reversePattern += *it == 'A'   ? 'T'
                          : *it == 'C' ? 'G'
                          : *it == 'G' ? 'C'
                          : *it == 'T' ? 'A'
                                       : 'N';
    const std::size_t n = bases.size(), m = pattern.size();
    // A circle offers n starting places if the pattern fits, a line n - m + 1.
    const std::size_t places =
        topology == Topology::Circular ? (m <= n ? n : 0) : (m <= n ? n - m + 1 : 0);
    std::vector<MotifMatch> matches;
    for (std::size_t first = 0; first < places; ++first) {
        for (const auto& [letters, strand] :
             {std::pair{pattern, kForward}, {reversePattern, kReverse}}) {
            std::int32_t mismatches = 0;
            for (std::size_t i = 0; i < m; ++i)
                mismatches += !motifLetterMatches(letters[i], bases[(first + i) % n]);
            if (mismatches <= maxMismatches)
                matches.push_back(
                    {std::int32_t(first), std::int32_t((first + m - 1) % n), strand, mismatches});
        }
    }
    return matches;
}

TEST(MotifSearch, AgreesWithALetterByLetterSearch) {
    // A fixed seed makes every run draw the same sequences, so a failure repeats.
    std::mt19937 random(25);
    const auto randomText = [&](const char* letters, std::size_t length) {
        std::string text;
        const std::size_t choices = std::string_view(letters).size();
        for (std::size_t i = 0; i < length; ++i)
            text += letters[random() % choices];
        return text;
    };
    for (int round = 0; round < 200; ++round) {
        // N and R among the bases test the rules for ambiguous sequence letters.
        const std::string bases = randomText("ACGTACGTNR", 1 + random() % 120);
        // Patterns past 64 letters take the letter-by-letter way inside the search too.
        const std::size_t length = round % 10 == 0 ? 65 + random() % 10 : 1 + random() % 8;
        const std::string pattern = randomText("ACGTN", length);
        // The count runs from 0 to at most 3 and stays below the pattern length, as motifProblem
        // requires.
        const std::int32_t mismatches = std::int32_t(random() % std::min<std::size_t>(length, 4));
        for (Topology topology : {Topology::Circular, Topology::Linear})
            ASSERT_EQ(findMotif(bases, pattern, mismatches, topology),
                      plainSearch(bases, pattern, mismatches, topology))
                << bases << " " << pattern << " " << mismatches;
    }
}

} // namespace
} // namespace orbicle
