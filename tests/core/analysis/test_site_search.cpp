/*
 * Checks findAllSites against a plain reference scan and against hand-written answers. Most tests
 * go through expectSameAsPlain. It runs the reference once per topology, then runs the fast search
 * under each entry of kTunings, and requires equal cut counts and equal match lists in the same
 * order. Other tests pin down letter matching, edge cases on tiny sequences, twin entries,
 * progress and cancelling, a keep-mask, and known sites in the plasmid files found through
 * dataPath. Expected matches are written as {enzymeIndex, sitePosition, cutPosition}.
 */
#include "analysis_test_support.h"
#include "reference_site_search.h"

#include "core/analysis/site_letters.h"
#include "core/analysis/site_search.h"
#include "core/model/sequence_data.h"

#include <gtest/gtest.h>

#include <random>

namespace orbicle {
namespace {

using testing::basesOf;
using testing::dataPath;
using testing::listOf;

// Copies the matches in the order forEach yields them, so the equality checks below also check
// that order.
std::vector<EnzymeMatch> matchesOf(const SequenceData& sequence) {
    std::vector<EnzymeMatch> matches;
    sequence.matches.forEach([&](const EnzymeMatch& m) { matches.push_back(m); });
    return matches;
}

// rescanNeeded is set first so that the second check proves a completed search clears it; the
// default progress and tuning are used.
SequenceData searched(const std::string& bases, const EnzymeList& enzymes,
                      Topology topology = Topology::Circular) {
    SequenceData sequence;
    sequence.bases = bases;
    sequence.rescanNeeded = true;
    EXPECT_TRUE(findAllSites(sequence, enzymes, topology));
    EXPECT_FALSE(sequence.rescanNeeded);
    return sequence;
}

/// The default division of work, the word table for every pass however small, small passes
/// (so that passes are merged), and no word table however large.
const SiteSearchTuning kTunings[] = {{}, {128, 0}, {3, 0}, {4096, INT64_MAX}};

// The reference result is computed once per topology and reused for every tuning, so a mismatch
// points at the tuning named in the message; the trailing flag prints 1 for a linear molecule.
void expectSameAsPlain(const std::string& bases, const EnzymeList& enzymes) {
    for (Topology topology : {Topology::Circular, Topology::Linear}) {
        const reference::PlainSearch plain = reference::findAllSitesPlain(bases, enzymes, topology);
        const std::vector<EnzymeMatch> expected = reference::literalList(plain.inserted);
        const bool linear = topology == Topology::Linear;
        for (const SiteSearchTuning& tuning : kTunings) {
            SequenceData fast;
            fast.bases = bases;
            ASSERT_TRUE(findAllSites(fast, enzymes, topology, {}, tuning));
            // ASSERT rather than EXPECT ends this call at the first differing tuning; the random
            // test then checks HasFatalFailure to stop.
            ASSERT_EQ(fast.cutCounts, plain.cutCounts)
                << "bases: " << bases << ", pass size " << tuning.enzymesPerPass << ", " << linear;
            ASSERT_EQ(matchesOf(fast), expected)
                << "bases: " << bases << ", pass size " << tuning.enzymesPerPass << ", " << linear;
        }
    }
}

// Each case gives letters the pattern code must match and letters it must not. Plain T refuses U
// while B, D, H, K, W and Y accept it. Upper-case N accepts any character, even '-', '^' or '\0'.
// Lower-case n is shown matching ACGTX, and '^' matches only itself.
TEST(SiteLetters, MatchLikeTheCodeTable) {
    struct Case {
        char pattern;
        const char* matched;
        const char* unmatched;
    };
    const Case cases[] = {
        {'A', "Aa", "CGTUNXR"},        {'T', "Tt", "UuAN"},           {'U', "Uu", "TtN"},
        {'B', "CGTUYKSb", "ARMWDHVN"}, {'D', "AGTURKWd", "CYMSBHVN"}, {'H', "ACTUYMWh", "GRKSBDVN"},
        {'K', "GTUk", "ACRYN"},        {'M', "ACm", "GTUN"},          {'R', "AGr", "CTUYN"},
        {'S', "CGs", "ATWN"},          {'V', "ACGRMSv", "TUYKWBDHN"}, {'W', "ATUw", "CGSN"},
        {'Y', "CTUy", "AGRN"},         {'N', "ACGTUNX-^*z", ""},      {'n', "ACGTX", ""},
        {'X', "Xx", "ACGTN"},          {'^', "^", "ACGTN"},
    };
    for (const Case& c : cases) {
        for (const char* s = c.matched; *s; ++s)
            EXPECT_TRUE(siteLetterMatches(c.pattern, *s)) << c.pattern << " vs " << *s;
        for (const char* s = c.unmatched; *s; ++s)
            EXPECT_FALSE(siteLetterMatches(c.pattern, *s)) << c.pattern << " vs " << *s;
    }
    EXPECT_TRUE(siteLetterMatches('N', '\0'));
    EXPECT_FALSE(siteLetterMatches('B', '\0'));
}

TEST(SiteSearch, EdgeCases) {
    constexpr Topology C = Topology::Circular;
    constexpr Topology L = Topology::Linear;
    struct Case {
        const char* what;
        Topology topology;
        std::string bases;
        std::vector<std::string> patterns;
        std::vector<EnzymeMatch> matches;
    };
    // In TCAAAAGA the site GATC starts at 6 and runs across the origin, and its cut 6+4=10 taken
    // modulo 8 gives 2. In GA read as a circle, GAGA fits from 0 within two readings and cuts at 4
    // mod 2 = 0, while AGAG from 1 would need a third reading and is absent. On a linear GAATTC,
    // cuts at 0 or 6 are dropped and GAATTCN^ cannot fit, leaving only G^AATTC. At one position a
    // shorter site comes first; equal lengths keep list order.
    const Case cases[] = {
        {"site at the start", C, "GATCAAAA", {"^GATC"}, {{0, 0, 0}}},
        {"site across the origin, cut taken modulo the length",
         C,
         "TCAAAAGA",
         {"GATC^"},
         {{0, 6, 2}}},
        {"no site across the ends of a linear molecule", L, "TCAAAAGA", {"GATC^"}, {}},
        {"overlapping sites, one across the origin",
         C,
         "AAAA",
         {"A^A"},
         {{0, 0, 1}, {0, 1, 2}, {0, 2, 3}, {0, 3, 0}}},
        {"overlapping sites of a linear molecule",
         L,
         "AAAA",
         {"A^A"},
         {{0, 0, 1}, {0, 1, 2}, {0, 2, 3}}},
        {"a linear molecule is not cut at its ends",
         L,
         "GAATTC",
         {"^GAATTC", "G^AATTC", "GAATTC^", "GAATTCN^"},
         {{1, 0, 1}}},
        {"a circle is cut at its origin",
         C,
         "GAATTC",
         {"^GAATTC", "GAATTC^"},
         {{0, 0, 0}, {1, 0, 0}}},
        {"N in the pattern", C, "GAATCGAGTCGAXTC", {"GANTC^"}, {{0, 0, 5}, {0, 5, 10}, {0, 10, 0}}},
        {"N in the sequence is no A", C, "GANTC", {"GAATC"}, {}},
        {"lower case on either side",
         C,
         "gaattcGAATTC",
         {"G^AATTC", "g^aattc"},
         {{0, 0, 1}, {1, 0, 1}, {0, 6, 7}, {1, 6, 7}}},
        {"U only through codes", C, "AUA", {"ATA", "AYA", "ARA"}, {{1, 0, 0}}},
        {"empty site matches everywhere", C, "ACG", {""}, {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}}},
        {"site longer than the sequence reads it twice", C, "GA", {"GAGA", "AGAG"}, {{0, 0, 0}}},
        {"one-letter sequence", C, "G", {"G^", "GG"}, {{0, 0, 0}, {1, 0, 0}}},
        {"empty sequence", C, "", {"GATC"}, {}},
        {"shorter site first at one position",
         C,
         "GAATTC",
         {"GAATTC", "GAAT"},
         {{1, 0, 0}, {0, 0, 0}}},
        {"equal lengths keep list order", C, "GAATTC", {"GANT", "GAAT"}, {{0, 0, 0}, {1, 0, 0}}},
        {"a second marker only matches itself", C, "GAA^TTC", {"G^AA^TTC"}, {{0, 0, 1}}},
    };
    // Each case is checked twice: against its spelled-out list, and through expectSameAsPlain
    // against the reference under every tuning and both topologies.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SequenceData sequence = searched(c.bases, listOf(c.patterns), c.topology);
        EXPECT_EQ(matchesOf(sequence), c.matches);
        expectSameAsPlain(c.bases, listOf(c.patterns));
    }
}

// computeTwins points each later duplicate at its first identical entry: 3 at 0 and 2 at 1.
// GATCGATC holds two GATC sites, so all four entries count 2, yet only entries 0 and 1 record
// matches, giving 2 x 2 = 4.
TEST(SiteSearch, TwinTakesTheCountAndNoMatches) {
    EnzymeList enzymes = listOf({"G^ATC", "^GATC", "^GATC", "G^ATC"});
    enzymes.computeTwins();
    ASSERT_EQ(enzymes.at(3).twinIndex, 0);
    ASSERT_EQ(enzymes.at(2).twinIndex, 1);
    const SequenceData sequence = searched("GATCGATC", enzymes);
    EXPECT_EQ(sequence.cutCounts, (std::vector<std::int32_t>{2, 2, 2, 2}));
    for (const EnzymeMatch& m : matchesOf(sequence))
        EXPECT_LT(m.enzymeIndex, 2);
    EXPECT_EQ(sequence.matches.size(), 4u);
}

// A twinIndex that is not an earlier index, here a later entry and one past the end, is ignored:
// the entry is searched and matched under its own index.
TEST(SiteSearch, TwinIndexNotNamingAnEarlierEntryIsSearchedItself) {
    EnzymeList enzymes = listOf({"GATC", "AATT", "CC"});
    enzymes.at(0).twinIndex = 2;    // later entry
    enzymes.at(1).twinIndex = 1000; // outside the list
    const SequenceData sequence = searched("GATCAATTCC", enzymes);
    EXPECT_EQ(sequence.cutCounts, (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_EQ(matchedEnzymeIndex(enzymes, 0), 0u);
    EXPECT_EQ(matchedEnzymeIndex(enzymes, 1), 1u);
}

// The callback gets the entry index and the list size; the first search shows it is called once
// per entry, in order from 0.
TEST(SiteSearch, ProgressSeesEveryEnzymeAndCancelKeepsWhatWasFound) {
    const EnzymeList enzymes = testing::rebaseList();
    const std::string bases = basesOf(dataPath("pUC19.gb"));
    std::vector<std::size_t> seen;
    SequenceData full;
    full.bases = bases;
    ASSERT_TRUE(findAllSites(full, enzymes, Topology::Circular, [&](std::size_t i, std::size_t n) {
        EXPECT_EQ(n, enzymes.count());
        seen.push_back(i);
        return true;
    }));
    ASSERT_EQ(seen.size(), enzymes.count());
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i], i);

    // The callback returns false once i reaches stop, so stop 0 refuses the first call and the
    // last value refuses the call for the final entry. A cancelled search returns false, leaves
    // rescanNeeded set, and keeps exactly what the reference finds when given the same stop.
    for (std::size_t stop : {std::size_t(0), std::size_t(1), std::size_t(200), std::size_t(300),
                             enzymes.count() - 1}) {
        SCOPED_TRACE(stop);
        SequenceData sequence;
        sequence.bases = bases;
        sequence.rescanNeeded = true;
        EXPECT_FALSE(findAllSites(sequence, enzymes, Topology::Circular,
                                  [&](std::size_t i, std::size_t) { return i < stop; }));
        EXPECT_TRUE(sequence.rescanNeeded);
        const reference::PlainSearch plain =
            reference::findAllSitesPlain(bases, enzymes, Topology::Circular, stop);
        EXPECT_EQ(sequence.cutCounts, plain.cutCounts);
        EXPECT_EQ(matchesOf(sequence), reference::literalList(plain.inserted));
    }
}

/// Random IUPAC-ish text, with lower case, U, X and other characters now and then.
std::string randomText(std::mt19937& rng, std::size_t length, const std::string& alphabet) {
    // Each character of alphabet is equally likely, so letters repeated in it are drawn more
    // often; alphabet must be non-empty.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += alphabet[pick(rng)];
    return text;
}

TEST(SiteSearch, SameAsThePlainScanOnRandomSequences) {
    // A fixed seed makes every round, and any failure, reproducible.
    std::mt19937 rng(20240517);
    // ACGT repeated four times makes plain bases the most frequent letters.
    const std::string sequenceLetters = "ACGTACGTACGTACGTacgtNnXURYKMSWBDHV-";
    const std::string patternLetters = "ACGTACGTACGTNNNRYWSKMBDHVacgtnUX^";
    std::uniform_int_distribution<std::size_t> shortLength(0, 40);
    std::uniform_int_distribution<std::size_t> longLength(40, 400);
    std::uniform_int_distribution<std::size_t> enzymeCount(1, 14);
    std::uniform_int_distribution<std::size_t> siteLength(0, 12);
    std::uniform_int_distribution<int> coin(0, 3);
    for (int round = 0; round < 3000; ++round) {
        // coin draws 0 to 3, so one round in four uses a long sequence of 40 to 400 letters and
        // the rest 0 to 40.
        const std::size_t length = coin(rng) == 0 ? longLength(rng) : shortLength(rng);
        const std::string bases = randomText(rng, length, sequenceLetters);
        std::vector<std::string> patterns;
        const std::size_t n = enzymeCount(rng);
        for (std::size_t k = 0; k < n; ++k) {
            std::string site = randomText(rng, siteLength(rng), patternLetters);
            // Now and then a site taken from the sequence itself, so that there are hits.
            if (coin(rng) == 0 && !bases.empty()) {
                const std::size_t from =
                    std::uniform_int_distribution<std::size_t>(0, bases.size() - 1)(rng);
                // substr stops at the end of bases, so a site taken near the end is shorter than
                // the drawn length.
                site = bases.substr(from, siteLength(rng));
            }
            // Markers already in the text are removed so each pattern gets exactly one ^, placed
            // at a random cut from 0 to the site's length.
            std::erase(site, '^');
            const std::size_t cut = std::uniform_int_distribution<std::size_t>(0, site.size())(rng);
            patterns.push_back(site.substr(0, cut) + "^" + site.substr(cut));
        }
        EnzymeList enzymes = listOf(patterns);
        // About one list in four gets twins, so twinned duplicates are compared too.
        if (coin(rng) == 0)
            enzymes.computeTwins();
        expectSameAsPlain(bases, enzymes);
        // A fatal failure inside the helper only ends that call; returning here avoids thousands
        // of further reports.
        if (HasFatalFailure())
            return;
    }
}

TEST(SiteSearch, SameAsThePlainScanWithTheDefaultList) {
    const EnzymeList enzymes = testing::rebaseList();
    std::mt19937 rng(7);
    const std::string letters = "ACGTACGTACGTACGTACGTacgtNRYU";
    // Lengths from empty up to 1000 bases, all searched with the default list.
    for (std::size_t length : {0, 1, 2, 5, 13, 28, 29, 30, 31, 64, 1000}) {
        SCOPED_TRACE(length);
        expectSameAsPlain(randomText(rng, length, letters), enzymes);
    }
}

TEST(SiteSearch, SameAsThePlainScanAcrossRunsOfAmbiguousLetters) {
    // Runs of N (as in assembly gaps), other codes and letters between plain bases, at the
    // ends too, with the default list and with patterns that take such letters.
    std::mt19937 rng(11);
    // Each run is followed by 40 random plain bases, so the sequence starts with a long N run and
    // ends in plain bases.
    const std::string plain = "ACGTACGTACGTACGTacgt";
    std::string bases;
    for (const char* run :
         {"NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN", "nnnnnnnnnnnn", "RYRYRYRYKM", "XXXXXXX",
          "UUUU", "N", "-", "NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"}) {
        bases += run;
        bases += randomText(rng, 40, plain);
    }
    expectSameAsPlain(bases, testing::rebaseList());
    // Patterns holding N, codes, U and X, so that the ambiguous runs themselves can match.
    expectSameAsPlain(bases, listOf({"GANTC^", "NN^NN", "^RYRY", "AC^UU", "X^X", "NNNNNNNNG^"}));
}

TEST(SiteSearch, SameAsThePlainScanOnRealPlasmids) {
    const EnzymeList enzymes = testing::rebaseList();
    for (const char* file : {"pUC19.gb", "pBR322.gb", "pBAD30.gb",
                             "addgene-plasmid-39296-sequence-49545.gbk", "NC_005816.fna"}) {
        SCOPED_TRACE(file);
        const std::string bases = basesOf(dataPath(file));
        ASSERT_GT(bases.size(), 2000u);
        expectSameAsPlain(bases, enzymes);
    }
}

// kept marks every third entry starting at 0, so mask[0] tells the two masks below apart. A mask
// limits whose matches are stored, while cut counts stay those of the whole search.
TEST(SiteSearch, KeepingTheMatchesOfSomeEntriesKeepsEveryCount) {
    const EnzymeList enzymes = testing::rebaseList();
    const std::string bases = basesOf(dataPath("pBR322.gb"));
    std::vector<bool> kept(enzymes.count(), false);
    for (std::size_t i = 0; i < kept.size(); i += 3)
        kept[i] = true;
    for (Topology topology : {Topology::Circular, Topology::Linear}) {
        const SequenceData whole = searched(bases, enzymes, topology);
        std::vector<EnzymeMatch> expected;
        for (const EnzymeMatch& m : matchesOf(whole))
            if (kept[std::size_t(m.enzymeIndex)])
                expected.push_back(m);
        ASSERT_FALSE(expected.empty());
        for (const std::vector<bool>& mask : {kept, std::vector<bool>(enzymes.count(), false)}) {
            SequenceData some;
            some.bases = bases;
            ASSERT_TRUE(findAllSites(some, enzymes, topology, {}, {}, &mask));
            EXPECT_EQ(some.cutCounts, whole.cutCounts);
            // With the kept mask the matches are those of kept entries from the whole search, in
            // the same order; with the all-false mask none are stored.
            EXPECT_EQ(matchesOf(some), mask[0] ? expected : std::vector<EnzymeMatch>{});
        }
    }
}

// Keeps the matches whose enzymeIndex names an entry with this name, in forEach order.
std::vector<EnzymeMatch> matchesNamed(const SequenceData& sequence, const EnzymeList& enzymes,
                                      const std::string& name) {
    std::vector<EnzymeMatch> found;
    sequence.matches.forEach([&](const EnzymeMatch& m) {
        if (enzymes.at(std::size_t(m.enzymeIndex)).name == name)
            found.push_back(m);
    });
    return found;
}

// Positions count from 0; for EcoRI, G^AATTC, the cut is one after the site start.
TEST(SiteSearch, ClassicSitesWhereABiologistExpectsThem) {
    const EnzymeList enzymes = testing::rebaseList();
    struct Case {
        const char* file;
        const char* enzyme;
        std::int32_t sitePosition;
        std::int32_t cutPosition;
    };
    const Case cases[] = {
        {"pUC19.gb", "EcoRI", 395, 396},   {"pUC19.gb", "BamHI", 416, 417},
        {"pUC19.gb", "HindIII", 446, 447}, {"pBR322.gb", "EcoRI", 4358, 4359},
        {"pBR322.gb", "BamHI", 374, 375},  {"pBR322.gb", "HindIII", 28, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.enzyme);
        const SequenceData sequence = searched(basesOf(dataPath(c.file)), enzymes);
        const auto found = matchesNamed(sequence, enzymes, c.enzyme);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].sitePosition, c.sitePosition);
        EXPECT_EQ(found[0].cutPosition, c.cutPosition);
    }
}

// Both entries carry the name BsaI. GGTCTC sits at 4..9 with A at 10, so GGTCTCN^ cuts at 11.
// GAGACC starts at 28, and ^NNNNNGAGACC starts five bases earlier at 23, cutting there.
TEST(SiteSearch, AsymmetricEnzymeFindsBothStrandsThroughItsTwoEntries) {
    // BsaI GGTCTC(1/5) is listed as GGTCTCN^ and ^NNNNNGAGACC.
    const EnzymeList enzymes = testing::rebaseList();
    const std::string bases = "TTTTGGTCTCAGGGGGGGGGGGGCCCCCGAGACCTTTTTT";
    const SequenceData sequence = searched(bases, enzymes);
    const auto found = matchesNamed(sequence, enzymes, "BsaI");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].cutPosition, 11); // after GGTCTCA
    EXPECT_EQ(found[1].cutPosition, 23); // five bases before GAGACC on the top strand
}

} // namespace
} // namespace orbicle
