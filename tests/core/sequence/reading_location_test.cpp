/*
 * Tests the parsing of GenBank feature locations into parts in reading order, then checks it on
 * real records: each CDS location that has a /translation is translated and compared with it.
 * Records are split and their CDS qualifiers read with regular expressions, apart from the GenBank
 * reader, which only supplies the bases.
 */
#include "core/import/genbank_reader.h"
#include "core/sequence/reading_location.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace orbicle {
namespace {

constexpr Strand kForward = Strand::Forward;
constexpr Strand kReverse = Strand::Reverse;

TEST(ReadingLocation, PartsInTheOrderTheyAreRead) {
    struct Case {
        const char* text;
        std::vector<LocationPart> parts;
        bool fivePrimePartial;
    };
    // complement reverses the order of the parts it wraps, so both spellings give 7..9 before
    // 1..3. A 5' partial end is '<' at the start of a forward location or '>' at the end of a
    // complement one, whose strand is read from its high end. A part may break across lines and
    // have its first past its last; a lone base becomes 7..7.
    const Case cases[] = {
        {"12..40", {{12, 40, kForward}}, false},
        {"complement(join(1..3,7..9))", {{7, 9, kReverse}, {1, 3, kReverse}}, false},
        {"join(complement(7..9),complement(1..3))", {{7, 9, kReverse}, {1, 3, kReverse}}, false},
        {"join(1..3,complement(7..9))", {{1, 3, kForward}, {7, 9, kReverse}}, false},
        {"order(1..3, 5..7)", {{1, 3, kForward}, {5, 7, kForward}}, false},
        {"join(<1..48,143..>206)", {{1, 48, kForward}, {143, 206, kForward}}, true},
        {"complement(<1..48)", {{1, 48, kReverse}}, false},
        {"complement(1..>48)", {{1, 48, kReverse}}, true},
        {"4350..\n  12", {{4350, 12, kForward}}, false},
        {"join(complement(join(1..2,4..5)),8..9)",
         {{4, 5, kReverse}, {1, 2, kReverse}, {8, 9, kForward}},
         false},
        {"7", {{7, 7, kForward}}, false},
    };
    for (const Case& c : cases) {
        const ReadingLocation location = readingLocation(c.text);
        EXPECT_TRUE(location) << c.text << ": " << location.problem;
        EXPECT_EQ(location.parts, c.parts) << c.text;
        EXPECT_EQ(location.fivePrimePartial, c.fivePrimePartial) << c.text;
    }
    // Empty items, unbalanced brackets, references into other records, bond and text in place of
    // numbers are refused, and the result converts to false.
    for (const char* bad : {"", "join(1..3,,5..6)", "join(1..3,(5..6)", "J01749.1:10..20",
                            "join(1..3,J01749.1:10..20)", "bond(1,5)", "complement(x)"})
        EXPECT_FALSE(readingLocation(bad)) << bad;
}

/// A coding sequence as the record writes it.
struct RecordedCds {
    std::string location;
    // Both are the values used when the record has no such qualifier.
    int codonStart = 1;
    int table = 1;
    std::string translation;
};

/// The CDS features of one record of a GenBank text with the qualifiers a translation needs,
/// read with patterns rather than the reader, so that the test does not lean on what it keeps.
std::vector<RecordedCds> recordedCdss(const std::string& record) {
    std::vector<RecordedCds> found;
    // The location is everything after the CDS key up to the line break before the first qualifier
    // at column 22, line breaks included, since [^/] matches them too.
    const std::regex cdsStart(R"(\n     CDS {13}([^/]*?)\n {21}/)");
    // The block ends at the next feature key (five spaces, then text) or the next section line;
    // qualifier lines carry 21 spaces and so do not match.
    const std::regex nextKey(R"(\n {5}\S|\n\S)");
    for (auto it = std::sregex_iterator(record.begin(), record.end(), cdsStart);
         it != std::sregex_iterator(); ++it) {
        RecordedCds cds;
        cds.location = (*it)[1];
        const std::size_t blockStart = std::size_t(it->position(0) + it->length(0));
        std::smatch next;
        // The match ends past the first qualifier's '/', so the block starts one character back,
        // at it.
        const std::string rest = record.substr(blockStart - 1);
        const std::string block = std::regex_search(rest, next, nextKey)
                                      ? rest.substr(0, std::size_t(next.position(0)))
                                      : rest;
        std::smatch value;
        // codon_start is a single digit, 1 to 3.
        if (std::regex_search(block, value, std::regex(R"(/codon_start=(\d))")))
            cds.codonStart = std::stoi(value[1]);
        if (std::regex_search(block, value, std::regex(R"(/transl_table=(\d+))")))
            cds.table = std::stoi(value[1]);
        // The translation keeps its line breaks and indentation; compareTranslation ignores them.
        if (std::regex_search(block, value, std::regex(R"(/translation="([^"]*)\")")))
            cds.translation = value[1];
        found.push_back(cds);
    }
    return found;
}

/// The text of record `entry` (from 1) of a file: from its LOCUS line to its "//" line.
std::string recordText(const std::string& all, int entry) {
    // Each step finds the next LOCUS line and moves past its line break; the text ends before the
    // "\n//" that closes the record.
    std::size_t start = 0;
    for (int i = 1; i < entry; ++i)
        start = all.find("\nLOCUS", start) + 1;
    return all.substr(start, all.find("\n//", start) - start);
}

TEST(ReadingLocation, CodingSequencesOfRealRecordsGiveTheirTranslations) {
    // ATG, GTG and TTG starts in table 11, joins of three exons, a join with codon_start 2
    // and partial ends.
    struct Case {
        const char* file;
        int entries;
        std::size_t translations;
    };
    const Case cases[] = {{"pUC19.gb", 1, 2},
                          {"pBR322.gb", 1, 3},
                          {"NC_005816.gb", 1, 10},
                          {"addgene-plasmid-39296-sequence-49545.gbk", 1, 2},
                          {"cor6_6.gb", 6, 6}};
    for (const Case& c : cases) {
        const std::string path = std::string(ORBICLE_TEST_DATA) + "/sequences/genbank/" + c.file;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        std::string all = text.str();
        // CR bytes are dropped so the "\n" patterns work on files with CRLF line ends.
        all.erase(std::remove(all.begin(), all.end(), '\r'), all.end());
        std::size_t translations = 0;
        for (int entry = 1; entry <= c.entries; ++entry) {
            SequenceData data;
            GenBankReadOptions options;
            options.entry = entry;
            // entry picks which record of a multi-record file the reader loads, numbered from 1 as
            // in recordText.
            ASSERT_TRUE(readGenBankText(data, all, path, options)) << c.file << " " << entry;
            for (const RecordedCds& cds : recordedCdss(recordText(all, entry))) {
                // CDS features with no translation are skipped and not counted.
                if (cds.translation.empty())
                    continue;
                const Translation protein = translateCodingSequence(
                    data.bases, Topology::Circular, cds.location, cds.codonStart, cds.table);
                ASSERT_TRUE(protein) << c.file << " " << cds.location << ": " << protein.problem;
                const TranslationComparison comparison =
                    compareTranslation(protein.protein, cds.translation);
                EXPECT_TRUE(comparison.same)
                    << c.file << " " << cds.location << ": " << comparison.description;
                ++translations;
            }
        }
        // The count makes the test fail if the patterns miss CDS features, which would otherwise
        // go unchecked.
        EXPECT_EQ(translations, c.translations) << c.file;
    }
}

} // namespace
} // namespace orbicle
