/*
 * Runs the edit command on plasmid files and checks what it writes. SetUp stores a circular 5000
 * bp base plasmid with one arc and one marker, and a small second plasmid for the operations that
 * take one. Each test runs edit with -o and reads the output back through dump --json. A table of
 * cases compares length, topology, base count and the arc and marker list, which dumpedObjects
 * flattens into short strings. Other tests check opening and closing, inserted bases, refusals
 * (exit 2, exact message, no output file) and usage errors (exit 1).
 */
#include "cli_test_support.h"
#include "core/model/arc_object.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace orbicle::cli {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using test::CliRun;
using test::runCommand;

/// The map objects of a plasmid file as "A pos+len label" and "M pos label", from dump --json.
std::vector<std::string> dumpedObjects(const json& dump) {
    // Keeps the dump's order of objects, so an expected list also checks that order, and skips
    // other classes such as the size TextObject; an arc stored at 100 with length 301 and text
    // gene becomes "A 100+301 gene".
    std::vector<std::string> lines;
    for (const json& object : dump["objects"]) {
        const std::string kind = object["class"];
        const std::string text = object["text"];
        if (kind == "ArcObject")
            lines.push_back("A " + std::to_string(int(object["position"])) + "+" +
                            std::to_string(int(object["length"])) + " " + text);
        else if (kind == "MarkerObject")
            lines.push_back("M " + std::to_string(int(object["position"])) + " " + text);
    }
    return lines;
}

class EditCommand : public test::CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();

        PlasmidManager base;
        auto sequence = std::make_unique<SequenceData>();
        // Base i gets "ACGT"[i % 4], so typed bases 1 to 5 read ACGTA; the open and insert checks
        // below depend on this pattern.
        for (int i = 0; i < 5000; ++i)
            sequence->bases += "ACGT"[i % 4];
        base.setSequence(std::move(sequence), false);
        // Stored position 100 and length 301 span stored bases 100..400, so every table case cuts,
        // shifts or removes this arc.
        base.appendStored(std::make_unique<ArcObject>(StyleText("gene"), 100, 301));
        base.appendStored(std::make_unique<MarkerObject>(StyleText("site"), 2000));
        writePlasmid("base.pls", base);

        // A 50 bp plasmid of g's with one arc; cases that name OTHER insert it or replace bases
        // with it.
        PlasmidManager other;
        auto otherSequence = std::make_unique<SequenceData>();
        otherSequence->bases = std::string(50, 'g');
        other.setSequence(std::move(otherSequence), false);
        other.appendStored(std::make_unique<ArcObject>(StyleText("insert"), 10, 5));
        writePlasmid("other.pls", other);
    }

    // A failed dump is reported, but its output is still parsed.
    json dump(const std::string& name) {
        const CliRun dumped = runCommand({"dump", path(name), "--json", "--bases"});
        EXPECT_EQ(dumped.status, 0) << dumped.err;
        return json::parse(dumped.out);
    }
};

// One table row: operation holds the words after -o, where OTHER stands for the other plasmid's
// path; objects is the expected dumpedObjects list.
struct EditCase {
    const char* name;
    std::vector<std::string> operation;
    int length;
    bool linear;
    std::vector<std::string> objects;
};

// Lets gtest print a row by its name in failure messages.
void PrintTo(const EditCase& row, std::ostream* os) {
    *os << row.name;
}

class EditOperations : public EditCommand, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditOperations, WritesTheEditedPlasmid) {
    const EditCase& c = GetParam();
    std::vector<std::string> args = {"edit", path("base.pls"), "-o", path("out.pls")};
    // The path of other.pls lies in the test's own folder, so it can only be filled in at run
    // time.
    for (const std::string& argument : c.operation)
        args.push_back(argument == "OTHER" ? path("other.pls") : argument);
    const CliRun edited = runCommand(args);
    ASSERT_EQ(edited.status, 0) << edited.err;

    const json out = dump("out.pls");
    // Delete 201 300 removes stored 200..299, leaving 5000 - 100 = 4900 bases; the gene keeps
    // 100+100 before the cut, its last 101 bases move from 300 to 200, and the marker moves from
    // 2000 to 1900.
    EXPECT_EQ(out["length"], c.length);
    EXPECT_EQ(out["sequence"]["length"], c.length);
    EXPECT_EQ(std::string(out["sequence"]["bases"]).size(), std::size_t(c.length));
    EXPECT_EQ(out["linear"], c.linear);
    // Open 251 makes stored base 250 the new base 0: the marker goes from 2000 to 1750, the gene's
    // tail 250..400 becomes 0+151, and its head 100..249 becomes 4850+150, since 100 + 5000 - 250
    // = 4850.
    EXPECT_EQ(dumpedObjects(out), c.objects);
    // The size text made with the plasmid follows its length.
    ASSERT_EQ(out["objects"][0]["class"], "TextObject");
    EXPECT_EQ(out["objects"][0]["text"], std::to_string(c.length) + " bp");
}

// Bases are typed counted from 1 (delete 201 300 deletes the 100 bases after the first 200);
// the dump shows the stored values.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditOperations,
    ::testing::Values(
        EditCase{"Delete",
                 {"delete", "201", "300"},
                 4900,
                 false,
                 {"A 100+100 gene (fragment)", "A 200+101 gene (fragment)", "M 1900 site"}},
        EditCase{"Insert",
                 {"insert", "251", "GATTACA"},
                 5007,
                 false,
                 {"A 100+150 gene (fragment)", "A 257+151 gene (fragment)", "M 2007 site"}},
        EditCase{"Blank", {"blank", "1", "10"}, 5010, false, {"A 110+301 gene", "M 2010 site"}},
        EditCase{"Replace", {"replace", "101", "401", "ACGT"}, 4703, false, {"M 1703 site"}},
        EditCase{"InsertPlasmid",
                 {"insert-plasmid", "5001", "OTHER"},
                 5050,
                 false,
                 {"A 100+301 gene", "A 5010+5 insert", "M 2000 site"}},
        EditCase{"ReplacePlasmid",
                 {"replace-plasmid", "1", "100", "OTHER"},
                 4950,
                 false,
                 {"A 50+301 gene", "A 10+5 insert", "M 1950 site"}},
        EditCase{"Open",
                 {"open", "251"},
                 5000,
                 true,
                 {"A 4850+150 gene (fragment)", "M 1750 site", "A 0+151 gene (fragment)"}}),
    [](const ::testing::TestParamInfo<EditCase>& row) { return std::string(row.param.name); });

TEST_F(EditCommand, EditsTheBasesAndClosesAnOpenedPlasmid) {
    ASSERT_EQ(runCommand({"edit", path("base.pls"), "-o", path("opened.pls"), "open", "2"}).status,
              0);
    // Opening at typed base 2 starts the linear sequence at the C, so it reads CGTAC.
    EXPECT_EQ(std::string(dump("opened.pls")["sequence"]["bases"]).substr(0, 5), "CGTAC");
    const CliRun closed =
        runCommand({"edit", path("opened.pls"), "-o", path("closed.pls"), "close"});
    ASSERT_EQ(closed.status, 0) << closed.err;
    EXPECT_EQ(dump("closed.pls")["linear"], false);

    ASSERT_EQ(
        runCommand({"edit", path("base.pls"), "-o", path("ins.pls"), "insert", "3", "nnn"}).status,
        0);
    // The inserted bases keep their lower case: AC, then nnn, then GT.
    EXPECT_EQ(std::string(dump("ins.pls")["sequence"]["bases"]).substr(0, 7), "ACnnnGT");
}

// Every refusal exits 2, puts the input path before the reason and creates no output file; insert
// accepts 1..5001, one past the last base, while delete and open stay within 1..5000.
TEST_F(EditCommand, RefusedOperationWritesNothingAndExitsTwo) {
    struct Refusal {
        std::vector<std::string> operation;
        std::string reason;
    };
    const std::vector<Refusal> refusals = {
        {{"delete", "4000", "6000"},
         "delete refused: bases 4000..6000 are not a range within 1..5000"},
        {{"delete", "30", "20"}, "delete refused: bases 30..20 are not a range within 1..5000"},
        {{"close"}, "close refused: the plasmid is already circular"},
        {{"open", "5001"}, "open refused: base 5001 is not within 1..5000"},
        {{"insert", "5002", "ACGT"}, "insert refused: position 5002 is not within 1..5001"},
        {{"insert", "0", "ACGT"}, "insert refused: position 0 is not within 1..5001"},
        {{"replace-plasmid", "1", "5000", path("other.pls")},
         "replace-plasmid refused: it would leave nothing to insert the other plasmid into"},
    };
    for (const Refusal& refusal : refusals) {
        std::vector<std::string> args = {"edit", path("base.pls"), "-o", path("out.pls")};
        args.insert(args.end(), refusal.operation.begin(), refusal.operation.end());
        const CliRun refused = runCommand(args);
        EXPECT_EQ(refused.status, 2) << refusal.reason;
        EXPECT_EQ(refused.err, "orbicle-cli: " + path("base.pls") + ": " + refusal.reason + "\n");
        EXPECT_FALSE(fs::exists(path("out.pls"))) << refusal.reason;
    }
}

TEST_F(EditCommand, UsageErrorsAndUnreadableFiles) {
    const std::string in = path("base.pls");
    const std::string out = path("out.pls");
    const std::vector<std::vector<std::string>> usageErrors = {
        {"edit", in, "delete", "1", "2"},              // no -o
        {"edit", in, "-o", out},                       // no operation
        {"edit", in, "-o", out, "shuffle"},            // unknown operation
        {"edit", in, "-o", out, "delete", "1"},        // too few arguments
        {"edit", in, "-o", out, "open", "1", "2"},     // too many
        {"edit", in, "-o", out, "blank", "1", "many"}, // not a number
        {"edit", in, "-o", out, "--force", "close"},   // unknown option
    };
    for (const auto& args : usageErrors) {
        const CliRun result = runCommand(args);
        EXPECT_EQ(result.status, 1) << args.back();
        EXPECT_FALSE(result.err.empty());
    }
    const CliRun missingOther =
        runCommand({"edit", in, "-o", out, "insert-plasmid", "0", path("missing.pls")});
    EXPECT_EQ(missingOther.status, 2);
    // Position 0 is out of range as well, yet the expected error names the missing other file, so
    // its read failure is reported first.
    EXPECT_EQ(missingOther.err.rfind("orbicle-cli: " + path("missing.pls") + ": ", 0), 0u);
    EXPECT_FALSE(fs::exists(out));
}

} // namespace
} // namespace orbicle::cli
