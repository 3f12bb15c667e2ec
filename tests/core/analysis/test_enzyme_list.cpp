/*
 * Tests the enzyme list and the three ways entries reach it: the plain-text import, the binary
 * file with its older layouts, and the entry rules used when a name and pattern are typed in.
 * Helpers build bare enzymes and render a list as "name pattern" strings. TempDir gives each file
 * test its own directory, which is removed afterwards. The binary cases build the expected bytes
 * by hand with Bytes, so a change to the writer's layout shows up as a byte mismatch and not only
 * as a failed round trip. Failed imports and reads are checked for what they leave in the list.
 */
#include "analysis_test_support.h"

#include "core/analysis/enzyme_entry_rules.h"
#include "core/analysis/enzyme_file.h"
#include "core/analysis/enzyme_import.h"
#include "core/analysis/enzyme_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace orbicle {
namespace {

using testing::dataPath;

// siteLength is taken from site.size(), narrowed to 16 bits. Every other field keeps Enzyme's
// defaults, and several tests below compare against them.
Enzyme enzyme(const std::string& name, const std::string& site, std::uint16_t cut) {
    Enzyme e;
    e.name = name;
    e.site = site;
    e.cutOffset = cut;
    e.siteLength = static_cast<std::uint16_t>(site.size());
    return e;
}

// Each entry becomes its name, a space and patternWithMarker(), e.g. "EcoRI G^AATTC" for site
// GAATTC cut at 1. One vector then checks both the order and the cut positions.
std::vector<std::string> namesOf(const EnzymeList& list) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < list.count(); ++i)
        names.push_back(list.at(i).name + " " + list.at(i).patternWithMarker());
    return names;
}

// The directory name joins the run's random seed and the test name, so tests in one run never
// share files. TearDown deletes the directory and everything written into it.
class TempDir : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("orbicle_enzymes_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    // Text is written in binary mode, so "\r\n" reaches the reader exactly as given. The stream is
    // a temporary, closed before the path is returned.
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }

    std::filesystem::path dir_;
};

// The comparison is byte-wise, so uppercase sorts first: 'A' (0x41) and 'E' (0x45) come before 'b'
// (0x62), leaving "bam" last. Equal names fall back to the site, which puts GAATTA before GAATTC.
TEST(EnzymeList, SortsByNameThenSiteByteWise) {
    EnzymeList list;
    for (const Enzyme& e : {enzyme("bam", "GGATCC", 1), enzyme("Eco", "GAATTC", 1),
                            enzyme("ALU", "AGCT", 2), enzyme("Eco", "GAATTA", 1)})
        list.add(e);
    list.sort();
    EXPECT_EQ(namesOf(list),
              (std::vector<std::string>{"ALU AG^CT", "Eco G^AATTA", "Eco G^AATTC", "bam G^GATCC"}));
}

TEST(EnzymeList, SortWithTiesIsTheExchangeSort) {
    // Entries sharing name and site keep the order the exchange sort leaves them in.
    const std::vector<Enzyme> entries = {enzyme("B", "GATC", 0), enzyme("A", "GATC", 1),
                                         enzyme("B", "GATC", 2), enzyme("A", "GATC", 3),
                                         enzyme("A", "CC", 0),   enzyme("B", "GATC", 4)};
    // The expected order comes from running the same exchange sort on a copy. Traced, it ends with
    // cuts 0, 3, 1, 0, 2, 4. The two A GATC entries come out as 3 then 1, the reverse of the order
    // they were added, so a stable sort would fail here. cutOffset tells the tied entries apart.
    std::vector<Enzyme> expected = entries;
    for (std::size_t i = 0; i + 1 < expected.size(); ++i)
        for (std::size_t j = i + 1; j < expected.size(); ++j)
            if (expected[j].name < expected[i].name ||
                (expected[j].name == expected[i].name && expected[j].site < expected[i].site))
                std::swap(expected[i], expected[j]);
    EnzymeList list;
    for (const Enzyme& e : entries)
        list.add(e);
    list.sort();
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(list.at(i).cutOffset, expected[i].cutOffset) << i;
}

TEST(EnzymeList, TwinsPointAtTheFirstEqualSiteAndCut) {
    EnzymeList list;
    for (const Enzyme& e : {enzyme("A", "GATC", 0), enzyme("B", "GATC", 2), enzyme("C", "GATC", 0),
                            enzyme("D", "gatc", 0), enzyme("E", "GATC", 0)})
        list.add(e);
    list.computeTwins();
    std::vector<int> twins;
    for (std::size_t i = 0; i < list.count(); ++i)
        twins.push_back(list.at(i).twinIndex);
    // A has no earlier match and B differs in its cut. C matches A, D's lowercase site counts as
    // different, and E points at A, the first match, not at C. Recomputing starts over, so C loses
    // its twin once its site changes.
    EXPECT_EQ(twins, (std::vector<int>{-1, -1, 0, -1, 0}));
    list.at(2).site = "GATT";
    list.computeTwins();
    EXPECT_EQ(list.at(2).twinIndex, -1);
    EXPECT_EQ(list.at(4).twinIndex, 0);
}

TEST(EnzymeList, FindAndMergeUseNameSiteCutAndLength) {
    EnzymeList list;
    list.add(enzyme("EcoRI", "GAATTC", 1));
    Enzyme flagged = enzyme("EcoRI", "GAATTC", 1);
    flagged.userDefined = true;
    flagged.twinIndex = 7;
    // find compares name, site, cut and length only, so userDefined and twinIndex don't stop
    // flagged from matching entry 0. A different cut, or a name differing only in case, gives -1.
    EXPECT_EQ(list.find(flagged), 0);
    EXPECT_EQ(list.find(enzyme("EcoRI", "GAATTC", 0)), -1);
    EXPECT_EQ(list.find(enzyme("ecoRI", "GAATTC", 1)), -1);

    EnzymeList other;
    other.add(flagged);
    other.add(enzyme("BamHI", "GGATCC", 1));
    other.add(enzyme("BamHI", "GGATCC", 1));
    // Merge appends only entries not already present. The flagged EcoRI matches the existing one,
    // whose userDefined stays false, and the second BamHI is dropped as a repeat. Merging the same
    // list again adds nothing.
    list.merge(other);
    EXPECT_EQ(namesOf(list), (std::vector<std::string>{"EcoRI G^AATTC", "BamHI G^GATCC"}));
    EXPECT_FALSE(list.at(0).userDefined);
    list.merge(other);
    EXPECT_EQ(list.count(), 2u);
}

TEST(EnzymeImport, PatternsAndCounts) {
    struct Case {
        const char* text;
        bool ok;
        std::vector<std::string> entries; // name, '^' at the cut, siteLength
    };
    // In import text '!' marks the cut and is shown as '^'. Only the first '!' counts: G!A!TC
    // gives site GA!TC, cut 1, length 5. A pattern without '!' cuts at 0. The count may share a
    // line with entries, tabs separate tokens, letters outside ACGT pass, and tokens after the
    // counted entries are ignored. A count that is missing, zero, negative, not a whole number, as
    // large as 4000000000, or larger than the number of entries present fails.
    const Case cases[] = {
        {"2\nEcoRI G!AATTC\nMboI GATC\n", true, {"EcoRI G^AATTC 6", "MboI ^GATC 4"}},
        {"1 NlaIII CATG!", true, {"NlaIII CATG^ 4"}},
        {"1\r\nX G!A!TC\r\n", true, {"X G^A!TC 5"}},
        {"1 lower g!aattc extra tokens", true, {"lower g^aattc 6"}},
        {"1\tweird GXZ!Q", true, {"weird GXZ^Q 4"}},
        {"", false, {}},
        {"0\n", false, {}},
        {"-1 EcoRI G!AATTC", false, {}},
        {"two EcoRI G!AATTC", false, {}},
        {"2x EcoRI G!AATTC", false, {}},
        {"2 EcoRI G!AATTC BamHI", false, {}},
        {"3 EcoRI G!AATTC", false, {}},
        {"4000000000 EcoRI G!AATTC", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EnzymeList list;
        EXPECT_EQ(bool(parseEnzymeImportText(c.text, list)), c.ok);
        if (!c.ok)
            continue;
        std::vector<std::string> entries;
        for (std::size_t i = 0; i < list.count(); ++i) {
            const Enzyme& e = list.at(i);
            entries.push_back(e.name + " " + e.patternWithMarker() + " " +
                              std::to_string(e.siteLength));
            EXPECT_FALSE(e.userDefined);
            EXPECT_EQ(e.twinIndex, -1);
        }
        EXPECT_EQ(entries, c.entries);
    }
}

TEST(EnzymeImport, TokensLongerThan79CharactersFail) {
    EnzymeList list;
    // The 79-character limit applies to each token, name or pattern alike.
    EXPECT_TRUE(parseEnzymeImportText("1 N " + std::string(79, 'A'), list));
    EXPECT_FALSE(parseEnzymeImportText("1 N " + std::string(80, 'A'), list));
    EXPECT_FALSE(parseEnzymeImportText("1 " + std::string(80, 'n') + " GATC", list));
}

TEST(EnzymeImport, FailuresSayWhatAndOnWhichLine) {
    struct Case {
        std::string text;
        ResultStatus status;
        const char* reason;
        std::int64_t line;
    };
    const Case cases[] = {
        {"", ResultStatus::BadContent, "the enzyme count is missing or not a number", 1},
        {"\n\n0\n", ResultStatus::BadContent, "the enzyme count is not greater than 0", 3},
        {"3\nEcoRI G!AATTC\n", ResultStatus::UnexpectedEnd, "fewer enzymes than the count says", 3},
        {"2\rA B\rC", ResultStatus::UnexpectedEnd, "fewer enzymes than the count says", 3},
        {"2\nEcoRI G!AATTC\nEmpty !\n", ResultStatus::BadContent, "the enzyme Empty has no site",
         3},
        {"1\r\n\r\nN " + std::string(80, 'A'), ResultStatus::BadContent,
         "a name or pattern is longer than 79 characters", 3},
    };
    for (const Case& c : cases) {
        EnzymeList list;
        const Result parsed = parseEnzymeImportText(c.text, list);
        EXPECT_EQ(parsed.status, c.status) << c.text;
        EXPECT_EQ(parsed.reason, c.reason) << c.text;
        EXPECT_EQ(parsed.line, c.line) << c.text;
    }
}

TEST_F(TempDir, ImportSortsAndImportingTwiceAddsNothing) {
    EnzymeList imported;
    // importText returns the ten entries already sorted.
    ASSERT_TRUE(EnzymeList::importText(dataPath("small.txt"), imported));
    ASSERT_EQ(imported.count(), 10u);
    EXPECT_EQ(imported.at(0).name, "BamHI");
    EXPECT_EQ(imported.at(9).name, "XbaI");
    EnzymeList global;
    global.merge(imported);
    EnzymeList again;
    ASSERT_TRUE(EnzymeList::importText(dataPath("small.txt"), again));
    // Each entry of the second import matches one already merged, so the count stays at ten.
    global.merge(again);
    EXPECT_EQ(global.count(), 10u);

    EnzymeList untouched;
    EXPECT_FALSE(EnzymeList::importText(path("missing.txt"), untouched));
    const std::string bad = write("bad.txt", "5 EcoRI G!AATTC");
    EXPECT_EQ(EnzymeList::importText(bad, untouched).description(),
              bad + ": fewer enzymes than the count says at line 1");
    EXPECT_TRUE(untouched.empty());
}

TEST(EnzymeImport, DefaultListKeepsBothOrientationsOfAsymmetricSites) {
    // BsaI's site is listed as two entries, one pattern per strand, and the test expects both, in
    // this order.
    const EnzymeList list = testing::rebaseList();
    EXPECT_EQ(list.count(), 714u);
    std::vector<std::string> bsaI;
    for (std::size_t i = 0; i < list.count(); ++i)
        if (list.at(i).name == "BsaI")
            bsaI.push_back(list.at(i).patternWithMarker());
    EXPECT_EQ(bsaI, (std::vector<std::string>{"GGTCTCN^", "^NNNNNGAGACC"}));
}

/// A little-endian writer for hand-made old files.
struct Bytes {
    std::string data;
    Bytes& u8(unsigned v) {
        data += char(v);
        return *this;
    }
    // Low byte first: u32 splits into two u16 halves, so u32(2) appends 02 00 00 00.
    Bytes& u16(unsigned v) { return u8(v & 0xFF).u8(v >> 8); }
    Bytes& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Bytes& raw(const std::string& s) {
        data += s;
        return *this;
    }
};

TEST(EnzymeFile, WritesTheDocumentedLayout) {
    EnzymeList list;
    Enzyme e = enzyme("Ab", "GATC", 1);
    e.userDefined = true;
    list.add(e);
    Enzyme twin = enzyme("Cd", "GATC", 1);
    twin.twinIndex = 0;
    list.add(twin);
    // At version 0x0101 the file holds ':' and then the version and count as 32-bit values. Each
    // record holds a 32-bit length before the name and before the site, then 16-bit cut and
    // siteLength, then a 32-bit value that is 1 for the user-defined entry and 0 for the other,
    // then a 16-bit twin with -1 written as 0xFFFF. Writing back what was read gives the same
    // bytes.
    const std::string expected = Bytes()
                                     .raw(":")
                                     .u32(0x0101)
                                     .u32(2)
                                     .u32(2)
                                     .raw("Ab")
                                     .u32(4)
                                     .raw("GATC")
                                     .u16(1)
                                     .u16(4)
                                     .u32(1)
                                     .u16(0xFFFF)
                                     .u32(2)
                                     .raw("Cd")
                                     .u32(4)
                                     .raw("GATC")
                                     .u16(1)
                                     .u16(4)
                                     .u32(0)
                                     .u16(0)
                                     .data;
    EXPECT_EQ(writeEnzymes(list), expected);

    EnzymeList back;
    ASSERT_TRUE(readEnzymes(expected, back));
    EXPECT_EQ(writeEnzymes(back), expected);
    EXPECT_TRUE(back.at(0).userDefined);
    EXPECT_EQ(back.at(1).twinIndex, 0);
}

TEST(EnzymeFile, ReadsOlderVersions) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The older layouts differ only in the header and in the width of the count and string
    // lengths. Both store 2 in the 32-bit flag field, and the reader is expected to take that as
    // user-defined.
    const Case cases[] = {
        {"version 0: no header, 16-bit count, one-byte strings", Bytes()
                                                                     .u16(1)
                                                                     .u8(5)
                                                                     .raw("EcoRI")
                                                                     .u8(6)
                                                                     .raw("GAATTC")
                                                                     .u16(1)
                                                                     .u16(6)
                                                                     .u32(2)
                                                                     .u16(0xFFFF)
                                                                     .data},
        {"version 0x0100: header, 32-bit count, one-byte strings", Bytes()
                                                                       .raw(":")
                                                                       .u32(0x0100)
                                                                       .u32(1)
                                                                       .u8(5)
                                                                       .raw("EcoRI")
                                                                       .u8(6)
                                                                       .raw("GAATTC")
                                                                       .u16(1)
                                                                       .u16(6)
                                                                       .u32(2)
                                                                       .u16(0xFFFF)
                                                                       .data},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnzymeList list;
        ASSERT_TRUE(readEnzymes(c.bytes, list));
        ASSERT_EQ(list.count(), 1u);
        EXPECT_EQ(list.at(0), enzyme("EcoRI", "GAATTC", 1));
        EXPECT_TRUE(list.at(0).userDefined);
    }
    // A one-byte length of 0xFF at version 0x0100 reads as an empty name with no bytes after it.
    // The second file gives 0xFFFFFFFF lengths at version 0x0101 and must be accepted as well.
    EnzymeList nulls;
    ASSERT_TRUE(readEnzymes(
        Bytes().raw(":").u32(0x0100).u32(1).u8(0xFF).u8(0xFF).u16(0).u16(0).u32(0).u16(0xFFFF).data,
        nulls));
    EXPECT_EQ(nulls.at(0).name, "");
    ASSERT_TRUE(readEnzymes(Bytes()
                                .raw(":")
                                .u32(0x0101)
                                .u32(1)
                                .u32(0xFFFFFFFF)
                                .u32(0xFFFFFFFF)
                                .u16(0)
                                .u16(0)
                                .u32(0)
                                .u16(0xFFFF)
                                .data,
                            nulls));
}

TEST(EnzymeFile, DamagedFilesKeepTheRecordsReadBeforeTheFault) {
    EnzymeList source;
    for (const Enzyme& e :
         {enzyme("AluI", "AGCT", 2), enzyme("BamHI", "GGATCC", 1), enzyme("EcoRI", "GAATTC", 1)})
        source.add(e);
    const std::string whole = writeEnzymes(source);
    // Record ends traced from the layout. The header is 9 bytes. AluI takes 4+4 for its name, 4+4
    // for its site and 10 for the fixed fields, ending at 35. BamHI adds 4+5+4+6+10, ending at 64.
    // EcoRI ends with the file.
    const std::size_t recordEnds[] = {9 + 4 + 4 + 4 + 4 + 10, 9 + 26 + 4 + 5 + 4 + 6 + 10,
                                      whole.size()};
    // Every proper prefix must fail. The list must hold exactly the records that ended at or
    // before the cut, each equal to its source, so a cut inside the header leaves it empty.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        EnzymeList list;
        const Result read = readEnzymes(std::string_view(whole).substr(0, cut), list);
        EXPECT_FALSE(read);
        std::size_t complete = 0;
        while (complete < 3 && recordEnds[complete] <= cut)
            ++complete;
        ASSERT_EQ(list.count(), complete);
        for (std::size_t i = 0; i < complete; ++i)
            EXPECT_EQ(list.at(i), source.at(i));
    }
    // A count far beyond the records present, and a string longer than the file.
    EnzymeList list;
    std::string inflated = whole;
    // Bytes 5 to 8 hold the count, little-endian. Setting the lowest byte to 0xFF and the highest
    // to 0x7F turns 3 into 0x7F0000FF. The three real records are kept, and the read then stops
    // with UnexpectedEnd.
    inflated[5] = char(0xFF);
    inflated[8] = char(0x7F);
    EXPECT_EQ(readEnzymes(inflated, list).status, ResultStatus::UnexpectedEnd);
    EXPECT_EQ(list.count(), 3u);
    list.clear();
    // A name length of 0xFFFFFFF0 with one byte left fails before any record is added.
    EXPECT_FALSE(
        readEnzymes(Bytes().raw(":").u32(0x0101).u32(1).u32(0xFFFFFFF0).raw("x").data, list));
    EXPECT_TRUE(list.empty());
}

TEST_F(TempDir, LoadSaveAndEnsureLoaded) {
    EnzymeList list;
    // A missing file fails load, but ensureLoaded still marks the list loaded and leaves it empty.
    EXPECT_FALSE(list.load(path("missing.ENZ")));
    list.ensureLoaded(path("missing.ENZ"));
    EXPECT_TRUE(list.loaded());
    EXPECT_TRUE(list.empty());

    for (const Enzyme& e : {enzyme("bam", "GGATCC", 1), enzyme("Eco", "GAATTC", 1),
                            enzyme("ALU", "AGCT", 2), enzyme("Alu2", "AGCT", 2)})
        list.add(e);
    // save sorts the list in memory and computes twins. "ALU" precedes "Alu2" because 'L' (0x4C)
    // is below 'l' (0x6C), and Alu2 shares ALU's site and cut, so it becomes ALU's twin.
    ASSERT_TRUE(list.save(path("ORBICLE.ENZ")));
    EXPECT_EQ(list.at(0).name, "ALU"); // sorted in memory too
    EXPECT_EQ(list.at(1).twinIndex, 0);
    EnzymeList loaded;
    ASSERT_TRUE(loaded.load(path("ORBICLE.ENZ")));
    EXPECT_EQ(writeEnzymes(loaded), writeEnzymes(list));
    loaded.ensureLoaded(path("missing.ENZ")); // not loaded yet: loads (and empties)
    EXPECT_TRUE(loaded.empty());

    const Result unwritten = list.save(path("no/such/dir/ORBICLE.ENZ"));
    EXPECT_EQ(unwritten.status, ResultStatus::OpenFailed);
    EXPECT_EQ(unwritten.reason, "No such file or directory");
    // A damaged file keeps the records before the fault and says where it stopped.
    const Result truncated = list.load(write("truncated.ENZ", writeEnzymes(list).substr(0, 40)));
    EXPECT_EQ(truncated.status, ResultStatus::UnexpectedEnd);
    EXPECT_FALSE(truncated.fileFailed());
    EXPECT_EQ(list.count(), 1u);
}

TEST(EnzymeEntryRules, SaveChecksInOrder) {
    struct Case {
        const char* name;
        const char* pattern;
        const char* message;
        const char* site;
        int cut;
    };
    // Name and pattern are trimmed. The first '^' is the cut and is removed from the site, a later
    // '^' stays in it (G^AA^TTC gives GAA^TTC, cut 1), and case is kept. A blank field is refused
    // first, then a pattern without '^', even one holding X, and only then a rejected character
    // such as X or an inner space. '!' is no marker here.
    const Case cases[] = {
        {"EcoRI", "G^AATTC", "", "GAATTC", 1},
        {"  EcoRI ", "  ^GATC ", "", "GATC", 0},
        {"X", "GATC^", "", "GATC", 4},
        {"x", "g^aattc", "", "gaattc", 1},
        {"X", "G^AA^TTC", "", "GAA^TTC", 1},
        {"   ", "G^AATTC", kBlankEntryMessage, "", 0},
        {"EcoRI", "", kBlankEntryMessage, "", 0},
        {"EcoRI", "GAATTC", kNoCutMarkerMessage, "", 0},
        {"EcoRI", "GAXTC", kNoCutMarkerMessage, "", 0},
        {"EcoRI", "G^AXTC", kIllegalCharacterMessage, "", 0},
        {"EcoRI", "G^A TC", kIllegalCharacterMessage, "", 0},
        {"EcoRI", "G!AATTC", kNoCutMarkerMessage, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "/" + c.pattern);
        const EnzymeEntryCheck check = checkEnzymeEntry(c.name, c.pattern);
        EXPECT_EQ(check.message, c.message);
        if (!check)
            continue;
        EXPECT_EQ(check.enzyme.site, c.site);
        EXPECT_EQ(check.enzyme.cutOffset, c.cut);
        EXPECT_EQ(check.enzyme.siteLength, std::string(c.site).size());
    }
    EXPECT_EQ(std::string(kNoCutMarkerMessage), "Patterns MUST contain a cut-site marker (^).");
}

TEST(EnzymeEntryRules, SaveAddsOrReplacesAndFindMatchesNamePrefixes) {
    EnzymeList list;
    list.add(enzyme("BamHI", "GGATCC", 1));
    list.add(enzyme("EcoRI", "GAATTC", 1));
    list.add(enzyme("EcoRV", "GATATC", 3));
    std::string message;
    // An empty index list appends the entry as user-defined and returns its new index, 3. Index 0
    // replaces that entry in place. A refused pattern returns a false value, sets message, and
    // leaves the entry as it was.
    EXPECT_EQ(saveEnzymeEntries(list, {}, "NotI", "GC^GGCCGC", message), 3u);
    EXPECT_TRUE(list.at(3).userDefined);
    EXPECT_EQ(saveEnzymeEntries(list, {0}, "BamHI", "G^GATCT", message), 0u);
    EXPECT_EQ(list.at(0).site, "GGATCT");
    EXPECT_TRUE(list.at(0).userDefined);
    EXPECT_FALSE(saveEnzymeEntries(list, {0}, "BamHI", "GGATCC", message));
    EXPECT_EQ(message, kNoCutMarkerMessage);
    EXPECT_EQ(list.at(0).site, "GGATCT");

    // The search ignores surrounding spaces and case and returns the first entry whose name starts
    // with the text, so " eco " finds EcoRI at 1 before EcoRV. Text longer than every name, or
    // only spaces, finds nothing.
    EXPECT_EQ(findEnzymeByNamePrefix(list, " eco "), 1);
    EXPECT_EQ(findEnzymeByNamePrefix(list, "ECORV"), 2);
    EXPECT_EQ(findEnzymeByNamePrefix(list, "EcoRIX"), -1);
    EXPECT_EQ(findEnzymeByNamePrefix(list, "  "), -1);
}

TEST(EnzymeEntryRules, AnEnzymeWithAPatternPerStrand) {
    struct Case {
        const char* patterns;
        const char* message;
    };
    // Patterns are split at commas, and an empty one after a comma is blank. Each rule runs over
    // every pattern before the next rule starts, so a later pattern's missing marker outranks an
    // earlier pattern's illegal character.
    const Case checks[] = {
        {"GGTCTCN^, ^NNNNNGAGACC", ""},
        {"GGTCTCN^,", kBlankEntryMessage},
        {"GGTC^TCN, GAGACC", kNoCutMarkerMessage},
        {"GGTC^XCN, GAGACC", kNoCutMarkerMessage}, // the missing marker is reported first
        {"GG^TC TC, ^GAGACC", kIllegalCharacterMessage},
    };
    for (const Case& c : checks)
        EXPECT_EQ(checkEnzymeEntries("BsaI", c.patterns).message, c.message) << c.patterns;

    EnzymeList list;
    list.add(enzyme("AarI", "CACCTGC", 7));
    list.add(enzyme("BsaI", "GGTCTCN", 7));
    list.add(enzyme("BsaI", "NNNNNGAGACC", 0));
    list.add(enzyme("EcoRI", "GAATTC", 1));
    std::string message;
    // Fewer patterns than entries: the first is replaced, the rest deleted.
    EXPECT_EQ(saveEnzymeEntries(list, {1, 2}, "BsaI", "GGTCTC^", message), 1u);
    ASSERT_EQ(list.count(), 3u);
    EXPECT_EQ(list.at(1).site, "GGTCTC");
    EXPECT_EQ(list.at(2).name, "EcoRI");
    // More patterns than entries: the extra one is appended.
    EXPECT_EQ(saveEnzymeEntries(list, {1}, "BsaI", "GGTCTCN^, ^NNNNNGAGACC", message), 1u);
    ASSERT_EQ(list.count(), 4u);
    EXPECT_EQ(list.at(3).name, "BsaI");
    EXPECT_EQ(list.at(3).site, "NNNNNGAGACC");
    EXPECT_TRUE(list.at(3).userDefined);
    // A refused entry changes nothing.
    EXPECT_FALSE(saveEnzymeEntries(list, {1, 3}, "BsaI", "GGTCTCN^, GAGACC", message));
    EXPECT_EQ(list.count(), 4u);
    EXPECT_EQ(list.at(3).site, "NNNNNGAGACC");
}

} // namespace
} // namespace orbicle
