// orbicle-cli digest, listing and print.
#include "cli_test_support.h"
#include "core/model/marker_object.h"
#include "core/model/plasmid_manager.h"

#include <QFile>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace orbicle::cli {
namespace {

using test::CliRun;
using test::runCommand;

// Counts page objects in the raw PDF bytes under three spellings of "/Type /Page", followed by a
// newline, a space or a slash; a following 's' as in "/Pages" is not counted. Returns -1 if the
// file cannot be opened.
int pdfPages(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    return int(data.count("/Type /Page\n") + data.count("/Type /Page ") +
               data.count("/Type /Page/"));
}

/// A 2686 bp circle with EcoRI cut after base 396 (site 395..400) and HindIII cut after 447
/// (site 446..451), as site labelling leaves them on the map.
class TextViewCommands : public test::CliTest {
  protected:
    // Writes two circular demos, 2686 bp for the digest and map and 10000 bp so the printed
    // listing needs several pages.
    void SetUp() override {
        CliTest::SetUp();
        input_ = writeDemo("demo.pls", 2686, false);
        big_ = writeDemo("big.pls", 10000, false);
    }
    // Repeats ACGT and then writes GAATTC over bases 395 to 400 and AAGCTT over 446 to 451,
    // counted from 0, to match the two markers.
    std::string writeDemo(const std::string& name, int length, bool linear) {
        PlasmidManager plasmid;
        auto sequence = std::make_unique<SequenceData>();
        sequence->definition = "pDemo";
        for (int i = 0; i < length; ++i)
            sequence->bases += "ACGT"[i % 4];
        sequence->bases.replace(395, 6, "GAATTC");
        sequence->bases.replace(446, 6, "AAGCTT");
        plasmid.setSequence(std::move(sequence), linear);
        addSite(plasmid, "EcoRI", 396, 395);
        addSite(plasmid, "HindIII", 447, 446);
        return writePlasmid(name, plasmid);
    }
    // Stores an automatic marker at the 0-based cut with its 0-based site start and a 6-base
    // length; digestCuts counts only automatic site markers as cuts.
    static void addSite(PlasmidManager& plasmid, const char* name, int cut, int site) {
        auto marker = std::make_unique<MarkerObject>(StyleText(name), cut);
        marker->automatic = true;
        marker->sitePosition = site;
        marker->siteLength = 6;
        plasmid.appendStored(std::move(marker));
    }
    std::string input_;
    std::string big_;
};

// Positions count from 1: EcoRI's GAATTC at bases 396..401 cuts after base 396, so the
// fragment starts at base 397, and its ends carry the four-base 5' overhangs.
TEST_F(TextViewCommands, DigestGivesTheFragmentsBetweenTheCutsWithTheirEnds) {
    const CliRun json = runCommand({"digest", input_, "--json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const auto fragments = nlohmann::json::parse(json.out);
    // Two cuts on a circle give two fragments.
    ASSERT_EQ(fragments.size(), 2u);
    // Size 51 is 447 minus 396, covering bases 397 to 447 counted from 1; the negative overhang
    // values go with the four-base 5' overhangs named above.
    EXPECT_EQ(fragments[0], nlohmann::json({{"number", 1},
                                            {"size", 51},
                                            {"start", 397},
                                            {"end", 447},
                                            {"leftSite", 396},
                                            {"rightSite", 447},
                                            {"left", "EcoRI"},
                                            {"right", "HindIII"},
                                            {"leftEnd", {{"overhang", -4}, {"bases", "AATT"}}},
                                            {"rightEnd", {{"overhang", -4}, {"bases", "AGCT"}}}}));
    // The other fragment is 2686 minus 51 bases and runs from 448 round the origin to 396.
    EXPECT_EQ(fragments[1]["size"], 2635);
    EXPECT_EQ(fragments[1]["start"], 448);
    EXPECT_EQ(fragments[1]["end"], 396);
    EXPECT_EQ(fragments[1]["right"], "EcoRI");

    const CliRun text = runCommand({"digest", input_});
    ASSERT_EQ(text.status, 0);
    EXPECT_EQ(text.out, " 1     51  (  397-  447) EcoRI  /HindIII   \n"
                        " 2   2635  (  448-  396) HindIII/EcoRI     \n");
}

TEST_F(TextViewCommands, ListingWritesBlocksWithNumbersAndLabels) {
    const std::string out = path("listing.txt");
    ASSERT_EQ(runCommand({"listing", input_, "-o", out}).status, 0);
    QFile file(QString::fromStdString(out));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromLatin1(file.readAll());
    EXPECT_EQ(text.count('\n'), 54 * 4); // 2686 bases: 54 blocks, none of them empty
    EXPECT_TRUE(text.contains("   1 ACGTACGTAC"));
    // The row for bases 351 to 400 ends with GTACGGAATT, where the repeat gives way to EcoRI's
    // GAATTC from base 396.
    EXPECT_TRUE(text.contains(" 351 GTACGTACGT ACGTACGTAC GTACGTACGT ACGTACGTAC GTACGGAATT"));
    EXPECT_TRUE(text.contains("EcoRI"));
    EXPECT_TRUE(text.contains("HindIII"));
}

TEST_F(TextViewCommands, PrintWritesOnePageForTheMapAndSeveralForTheListing) {
    const std::string map = path("map.pdf");
    // The default view is the map, which fits on one page.
    const CliRun mapRun = runCommand({"print", input_, "-o", map, "--json"});
    ASSERT_EQ(mapRun.status, 0) << mapRun.err;
    EXPECT_EQ(nlohmann::json::parse(mapRun.out)["pages"], 1);
    EXPECT_EQ(pdfPages(map), 1);

    const std::string listing = path("listing.pdf");
    const CliRun listingRun =
        runCommand({"print", big_, "-o", listing, "--view", "sequence", "--json"});
    ASSERT_EQ(listingRun.status, 0) << listingRun.err;
    const int pages = nlohmann::json::parse(listingRun.out)["pages"];
    EXPECT_GT(pages, 5);
    // The page count in the JSON must match the page objects in the file itself.
    EXPECT_EQ(pdfPages(listing), pages);

    const std::string digest = path("digest.pdf");
    ASSERT_EQ(runCommand({"print", input_, "-o", digest, "--view", "digest"}).status, 0);
    EXPECT_EQ(pdfPages(digest), 1);
}

TEST_F(TextViewCommands, UsageAndInputErrors) {
    // An unknown view, a non-PDF output name, an unknown layout, a missing input and --json on
    // listing are all usage errors.
    EXPECT_EQ(runCommand({"print", input_, "-o", path("x.pdf"), "--view", "outline"}).status, 1);
    EXPECT_EQ(runCommand({"print", input_, "-o", path("x.png")}).status, 1);
    EXPECT_EQ(runCommand({"print", input_, "-o", path("x.pdf"), "--layout", "round"}).status, 1);
    EXPECT_EQ(runCommand({"digest"}).status, 1);
    EXPECT_EQ(runCommand({"listing", input_, "--json"}).status, 1);
    const CliRun missing = runCommand({"digest", path("missing.pls")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err.rfind("orbicle-cli: " + path("missing.pls") + ": ", 0), 0u);
}

} // namespace
} // namespace orbicle::cli
