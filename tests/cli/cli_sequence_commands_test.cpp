// The sequence-file subcommands: detect, read, genbank and import.
#include "cli_test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace orbicle::cli;
using namespace orbicle::test;

namespace {

// Resolves a file under the shared sequence data directory.
std::string fixture(const std::string& relative) {
    return dataPath("sequences/" + relative);
}

// Cases that write files use this fixture for its temporary path(); read-only cases use plain
// TEST.
class CliSequenceTest : public CliTest {};

} // namespace

// The JSON gives the numeric format, its name, skipped lines, an error code and the entry names. A
// file detected as format 0 lists no entries.
TEST(CliDetect, JsonGivesFormatSkipLinesErrorAndNames) {
    const CliRun run = runCommand({"detect", fixture("nbrf/DMA_nuc.pir"), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["format"], 3);
    EXPECT_EQ(json["formatName"], "NBRF");
    EXPECT_EQ(json["skipLines"], 0);
    EXPECT_EQ(json["error"], 0);
    EXPECT_EQ(json["entryCount"], 4);
    EXPECT_EQ(json["names"][3], "HLA:HLA00488");

    const auto asn =
        nlohmann::json::parse(runCommand({"detect", fixture("asn1/dna.asn1"), "--json"}).out);
    EXPECT_EQ(asn["format"], 0);
    EXPECT_EQ(asn["entryCount"], 0);
    EXPECT_TRUE(asn["names"].empty());
}

// A missing file fails with 2 and the system's message after the path. A missing argument or an
// unknown option is a usage error (1).
TEST(CliDetect, MissingFileAndUsage) {
    const CliRun missing = runCommand({"detect", "/nonexistent/x.seq"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "orbicle-cli: /nonexistent/x.seq: No such file or directory\n");
    EXPECT_EQ(runCommand({"detect"}).status, 1);
    EXPECT_EQ(runCommand({"detect", "a", "--bogus"}).status, 1);
}

// Entry 2 is written as FASTA: a header with its name and base count, then 60 characters per line,
// so 120 bases fill exactly two lines.
TEST(CliRead, FastaSixtyPerLineAndJson) {
    const CliRun fasta = runCommand({"read", fixture("fitch/dna.fitch"), "--entry", "2"});
    ASSERT_EQ(fasta.status, 0) << fasta.err;
    EXPECT_EQ(fasta.out, ">FASTAM2, 120 bases\n"
                         "ACGTACGTACGTACGTACGT....ACGTACGTACGTACGTACGTACGTACGTACGTACGT\n"
                         "ACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTACGTTGCAACGTACGT\n");
    // For plain text, the JSON name is the file path and the length counts the bases read.
    const CliRun json = runCommand({"read", fixture("plain/dna.text"), "--json"});
    ASSERT_EQ(json.status, 0);
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed["name"], fixture("plain/dna.text"));
    EXPECT_EQ(parsed["length"], 100);
    EXPECT_EQ(parsed["sequence"].get<std::string>().size(), 100u);
}

// A file in no readable format and an entry past the last one both fail with 2. A missing or
// non-numeric --entry value is a usage error.
TEST(CliRead, RefusesWhatCannotBeRead) {
    EXPECT_EQ(runCommand({"read", fixture("asn1/dna.asn1")}).status, 2);
    const CliRun beyond = runCommand({"read", fixture("msf/dna.msf"), "--entry", "4"});
    EXPECT_EQ(beyond.status, 2);
    EXPECT_NE(beyond.err.find("no entry 4"), std::string::npos);
    EXPECT_EQ(runCommand({"read", fixture("msf/dna.msf"), "--entry", "x"}).status, 1);
    EXPECT_EQ(runCommand({"read", fixture("msf/dna.msf"), "--entry"}).status, 1);
}

// A clean record gives no warnings on stderr and none in the JSON. Each feature carries its
// numeric key and key name, and a feature without a name is called by its key name. The second
// feature's range starts at 27, runs 7 bases and lies on the complement strand.
TEST(CliGenBank, JsonHeaderAndFeaturesWithKeyTextAndName) {
    const CliRun run = runCommand({"genbank", fixture("genbank/pBR322.gb"), "--json", "--bases"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["definition"], "Cloning vector pBR322, complete sequence.");
    EXPECT_EQ(json["length"], 4361);
    EXPECT_EQ(json["status"], 1);
    EXPECT_EQ(json["bases"].get<std::string>().size(), 4361u);
    EXPECT_TRUE(json["warnings"].empty());
    ASSERT_EQ(json["features"].size(), 48u);
    const auto& feature = json["features"][0];
    EXPECT_EQ(feature["key"], 56);
    EXPECT_EQ(feature["keyName"], "misc_binding");
    EXPECT_EQ(feature["name"], "misc_binding: Unnamed Feature");
    EXPECT_EQ(feature["positions"], nlohmann::json::array({24, 27}));
    EXPECT_TRUE(feature.contains("locationText"));
    // The regulatory feature after it keeps its key and its note.
    const auto& regulatory = json["features"][1];
    EXPECT_EQ(regulatory["keyName"], "regulatory");
    EXPECT_EQ(regulatory["keyText"], "regulatory");
    EXPECT_EQ(regulatory["ranges"],
              nlohmann::json::parse(R"([{"first": 27, "length": 7, "complement": true}])"));
    EXPECT_EQ(runCommand({"genbank", "/nonexistent/x.gb"}).status, 2);
}

// The warning names the line and the bad location, and the feature is still kept. Entries count
// from 1, so entry 0 is a usage error, while entry 5 of 4 fails with 2.
TEST(CliGenBank, EntriesAndWarnings) {
    const CliRun second = runCommand({"genbank", fixture("genbank/multiseq.gb"), "--entry", "2"});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_NE(second.out.find("name: sequence2"), std::string::npos);
    EXPECT_EQ(second.err, "orbicle-cli: " + fixture("genbank/multiseq.gb") +
                              ": warning: line 8: location \"2812..915\" lies outside the "
                              "sequence (171 bases); the feature keeps no position\n");
    const CliRun beyond = runCommand({"genbank", fixture("genbank/multiseq.gb"), "--entry", "5"});
    EXPECT_EQ(beyond.status, 2);
    EXPECT_EQ(beyond.err, "orbicle-cli: " + fixture("genbank/multiseq.gb") +
                              ": no entry 5 (the file holds 4)\n");
    EXPECT_EQ(runCommand({"genbank", fixture("genbank/multiseq.gb"), "--entry", "0"}).status, 1);
}

// A file with CRLF line ends still gives all 48 features. The name keeps the rest of the LOCUS
// line and the accession keeps the text that follows it.
TEST_F(CliSequenceTest, ImportGenBankKeepsHeaderAndFeatures) {
    const std::string out = path("pbr.pls");
    const CliRun import = runCommand({"import", fixture("genbank/pBR322-crlf.gb"), "-o", out});
    ASSERT_EQ(import.status, 0) << import.err;
    const CliRun dump = runCommand({"dump", out, "--json"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    const auto json = nlohmann::json::parse(dump.out);
    EXPECT_EQ(json["length"], 4361);
    EXPECT_EQ(json["linear"], false);
    const auto& sequence = json["sequence"];
    EXPECT_EQ(sequence["name"],
              "SYNPBR322               4361 bp    DNA     circular SYN 30-SEP-2008");
    EXPECT_EQ(sequence["definition"], "Cloning vector pBR322, complete sequence.");
    EXPECT_EQ(sequence["accession"], "J01749 VERSION     J01749.1");
    EXPECT_EQ(sequence["features"].size(), 48u);
}

// The sixth of six entries imports, and its join location is kept as written, with partial-end
// markers and three parts. Entry 7 fails with 2 and writes nothing.
TEST_F(CliSequenceTest, ImportGenBankEntryNAndTheCaretVariant) {
    const std::string out = path("entry.pls");
    const CliRun sixth =
        runCommand({"import", fixture("genbank/cor6_6.gb"), "-o", out, "--entry", "6"});
    ASSERT_EQ(sixth.status, 0) << sixth.err;
    auto json = nlohmann::json::parse(runCommand({"dump", out, "--json"}).out);
    EXPECT_EQ(json["length"], 497);
    EXPECT_EQ(json["sequence"]["name"].get<std::string>().substr(0, 8), "AF297471");
    const auto& mRNA = json["sequence"]["features"][0];
    EXPECT_EQ(mRNA["locationText"], "join(<1..54,241..309,423..>497)");
    EXPECT_EQ(mRNA["parts"].size(), 3u);

    const CliRun beyond = runCommand(
        {"import", fixture("genbank/cor6_6.gb"), "-o", path("none.pls"), "--entry", "7"});
    EXPECT_EQ(beyond.status, 2);
    EXPECT_EQ(beyond.err,
              "orbicle-cli: " + fixture("genbank/cor6_6.gb") + ": no entry 7 (the file holds 6)\n");
    EXPECT_FALSE(std::filesystem::exists(path("none.pls")));

    // A record with a line of carets before its bases still imports those bases unchanged.
    const std::string caret = writeFile("caret.gb", "LOCUS       CARET 8 bp\n^^\nacgtacgt\n//\n");
    ASSERT_EQ(runCommand({"import", caret, "-o", out}).status, 0);
    json = nlohmann::json::parse(runCommand({"dump", out, "--json", "--bases"}).out);
    EXPECT_EQ(json["sequence"]["bases"], "acgtacgt");
}

// The two locations are repaired in two different ways. A number too large to read leaves the
// first feature without a position. An end past the 20-base sequence is cut at 20, so the second
// feature gets positions 15 to 20.
TEST_F(CliSequenceTest, ImportTellsWhatItPutRight) {
    const std::string damaged =
        writeFile("damaged.gb", "LOCUS       D 20 bp DNA circular\nFEATURES\n"
                                "     CDS             1..2147483648\n"
                                "     gene            15..9999\n"
                                "ORIGIN\n        1 acgtacgtac acgtacgtac\n//\n");
    const std::string out = path("d.pls");
    const CliRun run = runCommand({"import", damaged, "-o", out});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string prefix = "orbicle-cli: " + damaged + ": warning: ";
    EXPECT_EQ(run.err, prefix +
                           "line 3: location \"1..2147483648\" cannot be read (number too large); "
                           "the feature keeps no position\n" +
                           prefix +
                           "line 4: location \"15..9999\" runs past the end of the sequence; "
                           "it is cut at the end (20 bases)\n");
    const auto json = nlohmann::json::parse(runCommand({"dump", out, "--json"}).out);
    EXPECT_EQ(json["sequence"]["features"][1]["positions"], nlohmann::json::array({15, 20}));
}

// Formats other than GenBank go through the general loader. Here the EMBL ID line becomes both
// name and definition, and no features are carried over.
TEST_F(CliSequenceTest, ImportOtherFormatsThroughTheLoader) {
    const std::string out = path("m.pls");
    ASSERT_EQ(runCommand({"import", fixture("embl/dna.m-embl"), "-o", out, "--entry", "3"}).status,
              0);
    const auto json = nlohmann::json::parse(runCommand({"dump", out, "--json", "--bases"}).out);
    EXPECT_EQ(json["length"], 120);
    EXPECT_EQ(json["sequence"]["name"], "FASTAM3    standard; DNA; UNC; 120 BP.");
    EXPECT_EQ(json["sequence"]["definition"], "FASTAM3    standard; DNA; UNC; 120 BP.");
    EXPECT_TRUE(json["sequence"]["features"].empty());
}

// A file in no sequence format fails with 2, names itself twice in the message and leaves no
// output file. Leaving out -o is a usage error.
TEST_F(CliSequenceTest, ImportRefusesUnreadableInput) {
    const std::string out = path("x.pls");
    const std::string asn = fixture("asn1/dna.asn1");
    const CliRun run = runCommand({"import", asn, "-o", out});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "orbicle-cli: " + asn +
                           ": An error occurred while attempting to import file " + asn +
                           " (the file is in none of the sequence formats)\n");
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(runCommand({"import", asn}).status, 1);
}

TEST_F(CliSequenceTest, EveryReaderRefusesWhatHoldsNoSequence) {
    // Bytes that are no format: a fixed pseudo-random megabyte, with every byte value.
    std::string noise(1 << 20, '\0');
    // The seed is fixed, so every run gives the same megabyte. Each step of the state keeps only
    // its top byte for the next character.
    std::uint32_t state = 12345;
    for (char& c : noise) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 24);
    }
    struct Input {
        const char* name;
        std::string bytes;
        const char* genbankReason;
    };
    // Each input pairs its bytes with the reason genbank must give for refusing them: empty, not
    // GenBank, no sequence, or protein.
    const Input inputs[] = {
        {"empty.gb", "", "the file is empty"},
        {"noise.bin", noise, "not a GenBank record: no LOCUS line and no sequence"},
        {"cut.gb", "LOCUS       pCut 40 bp DNA circular\nFEATURES\n     CDS    1..9\nORIGIN\n",
         "the record holds no sequence"},
        {"protein.gb", "LOCUS       P 12 aa linear\nORIGIN\n        1 mkvlacgtag ac\n//\n",
         "a protein record, not DNA"},
    };
    // The noise must be detected as format 0 at the start of detect's output.
    EXPECT_EQ(
        runCommand({"detect", writeFile("noise.bin", noise)}).out.rfind("format: 0 (unknown)\n", 0),
        0u);
    for (const Input& input : inputs) {
        const std::string file = writeFile(input.name, input.bytes);
        // Every command must fail with 2, print nothing on stdout, and start its error with the
        // file name.
        for (const char* command : {"genbank", "read", "sites", "import"}) {
            std::vector<std::string> args = {command, file};
            if (std::string(command) == "import")
                args.insert(args.end(), {"-o", path("out.pls")});
            const CliRun run = runCommand(args);
            EXPECT_EQ(run.status, 2) << command << " " << input.name;
            EXPECT_EQ(run.err.rfind("orbicle-cli: " + file + ": ", 0), 0u) << run.err;
            EXPECT_TRUE(run.out.empty()) << command << " " << input.name;
        }
        const CliRun genbank = runCommand({"genbank", file});
        const std::string reasonLine = "orbicle-cli: " + file + ": " + input.genbankReason + "\n";
        // The assertion stops the case first, so the substr below never starts before the
        // beginning of the error text.
        ASSERT_GE(genbank.err.size(), reasonLine.size());
        EXPECT_EQ(genbank.err.substr(genbank.err.size() - reasonLine.size()), reasonLine);
    }
    EXPECT_FALSE(std::filesystem::exists(path("out.pls")));
}

TEST_F(CliSequenceTest, ReadAndSitesWarnAboutDamagedSequenceLinesAsGenBankDoes) {
    // Twenty characters on the sequence line hold two that are not bases, which leaves the 18 the
    // LOCUS line declares.
    const std::string file = writeFile("damaged.gb", "LOCUS       D 18 bp DNA circular\nORIGIN\n"
                                                     "        1 gaattcacgt acgt!?acgt\n//\n");
    const std::string warning = "orbicle-cli: " + file +
                                ": warning: line 3: characters that are no bases are left out "
                                "of the sequence: \"!?\"\n";
    const std::string enzymes = path("small.ENZ");
    ASSERT_EQ(
        runCommand({"enzymes", "import", dataPath("enzymes/small.txt"), "-o", enzymes}).status, 0);
    // genbank, read and sites must give the same single warning, which names the line and the
    // characters left out. sites also needs an enzyme file imported beforehand.
    for (const char* command : {"genbank", "read", "sites"}) {
        std::vector<std::string> args = {command, file};
        if (std::string(command) == "sites")
            args.insert(args.end(), {"--enzymes", enzymes});
        const CliRun run = runCommand(args);
        EXPECT_EQ(run.status, 0) << command << run.err;
        EXPECT_EQ(run.err, warning) << command;
    }
    // The bases that remain are read as one run, without the characters that were dropped.
    EXPECT_NE(runCommand({"read", file}).out.find("gaattcacgtacgtacgt"), std::string::npos);
    // FASTA input gets a warning that counts the gap and stop characters but names no line.
    const std::string gapped = writeFile("gapped.fa", ">g\nACGT-ACGT*\n");
    const CliRun read = runCommand({"read", gapped});
    EXPECT_EQ(read.err, "orbicle-cli: " + gapped +
                            ": warning: the sequence holds 2 characters that are no bases: "
                            "\"-*\"\n");
}

TEST_F(CliSequenceTest, GenBankJsonEscapesQuotesBackslashesControlsAndLatin1) {
    const std::string file = writeFile(
        "q.gb", "LOCUS       Q 20 bp DNA circular\nFEATURES             Location/Qualifiers\n"
                "     misc_feature    1..5\n"
                "                     /note=\"a \"\"q\"\" \xe9 b\\s\tt\"\n"
                "                     /pseudo\n"
                "ORIGIN\n        1 gaattcaaaa aaaaaaaaaa\n//\n");
    const CliRun run = runCommand({"genbank", file, "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    const auto& feature = json["features"][0];
    // Doubled quotes inside the note become single quotes. The Latin-1 byte comes out as its
    // two-byte UTF-8 form, and the backslash and tab are kept as they are.
    EXPECT_EQ(feature["note"], "a \"q\" \xc3\xa9 b\\s\tt");
    // A qualifier without a value, such as /pseudo, is listed second and marked as not quoted.
    EXPECT_EQ(feature["qualifiers"][1]["name"], "pseudo");
    EXPECT_EQ(feature["qualifiers"][1]["quoted"], false);
    EXPECT_EQ(feature["ranges"][0]["length"], 5);
}

TEST_F(CliSequenceTest, GenBankRangesCarryTheirStrandAndALinearRecordImportsLinear) {
    const std::string file = writeFile(
        "lin.gb", "LOCUS       L 30 bp DNA linear\nFEATURES             Location/Qualifiers\n"
                  "     CDS             join(complement(1..5),11..20)\n"
                  "                     /note=\"one\"\n                     /note=\"two\"\n"
                  "ORIGIN\n        1 gaattcaaaa aaaaaaaaaa gaattcaaaa\n//\n");
    const CliRun genbank = runCommand({"genbank", file, "--json"});
    ASSERT_EQ(genbank.status, 0) << genbank.err;
    const auto json = nlohmann::json::parse(genbank.out);
    // Each range of a join carries its own strand, so only the first, complemented range is marked
    // complement.
    const auto& ranges = json["features"][0]["ranges"];
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0]["complement"], true);
    EXPECT_EQ(ranges[1]["complement"], false);
    // With two notes on one feature, the note field holds the first.
    EXPECT_EQ(json["features"][0]["note"], "one");

    const std::string out = path("lin.pls");
    ASSERT_EQ(runCommand({"import", file, "-o", out}).status, 0);
    EXPECT_NE(runCommand({"info", out}).out.find("linear"), std::string::npos);
    // An EMBL entry whose ID line says linear imports linear too, titled by its file's name
    // rather than by its accession.
    const std::string embl = path("embl.pls");
    ASSERT_EQ(runCommand({"import", fixture("embl/TRBG361.embl"), "-o", embl}).status, 0);
    EXPECT_NE(runCommand({"info", embl}).out.find("linear"), std::string::npos);
    EXPECT_NE(runCommand({"dump", embl}).out.find("TRBG361"), std::string::npos);
    // A linear record is searched as linear; one that does not say, as circular.
    const std::string enzymes = path("small.ENZ");
    ASSERT_EQ(
        runCommand({"enzymes", "import", dataPath("enzymes/small.txt"), "-o", enzymes}).status, 0);
    // A LOCUS line that gives no topology is searched as circular; the linear file is searched as
    // linear.
    const CliRun circular =
        runCommand({"sites",
                    writeFile("circ.gb", "LOCUS       C 30 bp DNA\nORIGIN\n        1 "
                                         "gaattcaaaa aaaaaaaaaa gaattcaaaa\n//\n"),
                    "--json", "--enzymes", enzymes});
    EXPECT_NE(circular.out.find("\"topology\": \"circular\""), std::string::npos);
    EXPECT_NE(runCommand({"sites", file, "--json", "--enzymes", enzymes})
                  .out.find("\"topology\": \"linear\""),
              std::string::npos);
}

// Output given as the input path, or as the same file through "./", fails with 2, and the input's
// bytes stay unchanged.
TEST_F(CliSequenceTest, ImportNeverWritesOverItsInput) {
    const std::string original = readBytes(fixture("genbank/pUC19.gb"));
    const std::string file = writeFile("pUC19.gb", original);
    for (const std::string& out : {file, path("./pUC19.gb")}) {
        const CliRun run = runCommand({"import", file, "-o", out});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "orbicle-cli: " + out + ": is the input file; choose another output\n");
    }
    EXPECT_EQ(readBytes(file), original);
}
