/*
 * Runs the CLI's enzymes import/list, sites and label commands through runCommand and checks their
 * exit statuses, JSON and text output. Across these tests status 0 means success, 1 a usage error
 * and 2 a bad or unreadable input file. The fixture helpers turn bare bases into circular .pls
 * files and import enzyme lists into .ENZ files that the later commands read. The long test on
 * real vectors compares the CLI's per-name site counts with an independent IUPAC match on both
 * strands of a circle. It then checks that labelling and digesting those vectors stay consistent
 * with that count.
 */
#include "cli_test_support.h"
#include "core/model/marker_object.h"
#include "core/model/plasmid_file.h"
#include "core/model/plasmid_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace orbicle::cli {
namespace {

namespace fs = std::filesystem;

using test::CliRun;
using test::runCommand;

// Resolves a name under the enzymes test-data folder, which also holds the GenBank and FASTA
// samples used below.
std::string enzymeData(const std::string& name) {
    return test::dataPath("enzymes/" + name);
}

/// The bases after ORIGIN in a GenBank file.
std::string genbankBases(const std::string& path) {
    // Reads the whole file as bytes so no line-ending conversion changes what the scan sees.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    std::string bases;
    // Keeps only letters from the newline before ORIGIN up to the first "//" after it, so position
    // numbers and spaces drop out; the word ORIGIN is collected as well.
    for (std::size_t i = s.find("\nORIGIN"); i < s.find("//", s.find("\nORIGIN")); ++i)
        if (std::isalpha(static_cast<unsigned char>(s[i])))
            bases += s[i];
    // Drops the six letters of "ORIGIN" that the scan picked up because it starts at the newline
    // before that keyword.
    return bases.substr(std::string("ORIGIN").size());
}

// Adds helpers that write input files into the test's own folder through the CliTest base, so
// every command reads and writes paths made by path().
class CliSites : public test::CliTest {
  protected:
    // Builds a plasmid holding only a sequence; false passed to setSequence makes it circular, as
    // writeDemo in the text-view tests shows by passing its linear flag there.
    std::string plasmidFile(const std::string& name, const std::string& bases) const {
        PlasmidManager plasmid;
        auto sequence = std::make_unique<SequenceData>();
        sequence->bases = bases;
        plasmid.setSequence(std::move(sequence), false);
        return writePlasmid(name, plasmid);
    }

    // Writes the raw list to custom.txt and imports it into custom.ENZ; the fixed names mean a
    // second call overwrites the first list.
    std::string enzymeFileFrom(const std::string& importText) const {
        const std::string text = writeFile("custom.txt", importText);
        const CliRun r = runCommand({"enzymes", "import", text, "-o", path("custom.ENZ")});
        // EXPECT rather than ASSERT, so a failed import still returns the path and the caller's
        // own command fails on it.
        EXPECT_EQ(r.status, 0) << r.err;
        return path("custom.ENZ");
    }

    // Imports a list from test data into "<name>.ENZ" beside the test's other files.
    std::string enzymeFile(const std::string& text) const {
        const CliRun r =
            runCommand({"enzymes", "import", enzymeData(text), "-o", path(text + ".ENZ")});
        EXPECT_EQ(r.status, 0) << r.err;
        return path(text + ".ENZ");
    }
};

// Checks that an imported list keeps file order and that each JSON entry carries index, name,
// cut-marked pattern, site length, user flag and twin index.
TEST_F(CliSites, ImportAndListEnzymes) {
    const std::string file = enzymeFile("small.txt");
    const CliRun list = runCommand({"enzymes", "list", file, "--json"});
    ASSERT_EQ(list.status, 0) << list.err;
    const auto json = nlohmann::json::parse(list.out);
    ASSERT_EQ(json["enzymes"].size(), 10u);
    EXPECT_EQ(json["enzymes"][0], (nlohmann::json{{"index", 0},
                                                  {"name", "BamHI"},
                                                  {"pattern", "G^GATCC"},
                                                  {"siteLength", 6},
                                                  {"userDefined", false},
                                                  {"twinIndex", -1}}));
    // The text form prints index, name and pattern in fixed columns, shown here for the entry at
    // index 1.
    const CliRun text = runCommand({"enzymes", "list", file});
    EXPECT_NE(text.out.find("    1  EcoRI       G^AATTC"), std::string::npos) << text.out;

    // The REBASE list gives some enzymes an entry per strand; twinIndex of -1 means no twin, so
    // one entry at 0 or above proves twins were linked.
    const std::string rebase = enzymeFile("rebase-commercial.txt");
    const auto all = nlohmann::json::parse(runCommand({"enzymes", "list", rebase, "--json"}).out);
    std::vector<std::string> bsaI;
    bool anyTwin = false;
    for (const auto& e : all["enzymes"]) {
        if (e["name"] == "BsaI")
            bsaI.push_back(e["pattern"]);
        anyTwin = anyTwin || e["twinIndex"].get<int>() >= 0;
    }
    // BsaI appears twice: its forward site with the cut after one N, and the reverse-strand
    // pattern padded with five leading Ns before GAGACC.
    EXPECT_EQ(bsaI, (std::vector<std::string>{"GGTCTCN^", "^NNNNNGAGACC"}));
    EXPECT_TRUE(anyTwin);
}

// Separates usage errors (status 1) from input errors (status 2), and checks that input errors
// name the file after the "orbicle-cli: " prefix.
TEST_F(CliSites, EnzymeFileErrors) {
    CliRun r = runCommand({"enzymes", "import", path("missing.txt"), "-o", path("x.ENZ")});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("orbicle-cli: " + path("missing.txt") + ": ", 0), 0u) << r.err;
    // A count of three followed by a single entry makes the import fail with status 2 and leaves
    // no partial x.ENZ behind.
    r = runCommand(
        {"enzymes", "import", writeFile("bad.txt", "3 EcoRI G!AATTC"), "-o", path("x.ENZ")});
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(fs::exists(path("x.ENZ")));
    // Leaving out -o is a usage error, as is an unknown enzymes subcommand.
    EXPECT_EQ(runCommand({"enzymes", "import", enzymeData("small.txt")}).status, 1);
    EXPECT_EQ(runCommand({"enzymes", "frobnicate"}).status, 1);

    // A truncated file lists the entries before the cut, then reports the damage.
    std::ifstream whole(enzymeFile("small.txt"), std::ios::binary);
    // Copies the valid .ENZ byte for byte so the first 80 bytes can be cut off below.
    std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    r = runCommand({"enzymes", "list", writeFile("cut.ENZ", bytes.substr(0, 80)), "--json"});
    EXPECT_EQ(r.status, 2);
    // The truncated list still prints the two whole records before the break on stdout, while
    // stderr reports the broken record and status is 2.
    EXPECT_EQ(nlohmann::json::parse(r.out)["enzymes"].size(), 2u);
    EXPECT_NE(r.err.find("cut.ENZ: enzyme file ends in record 3 of 10"), std::string::npos)
        << r.err;
    EXPECT_EQ(runCommand({"enzymes", "list", path("missing.ENZ")}).status, 2);
}

// Feeds pUC19's bases through a .pls file and checks each enzyme's cut count, the first match and
// the order of matches.
TEST_F(CliSites, SitesOfPuc19) {
    const std::string plasmid = plasmidFile("pUC19.pls", genbankBases(enzymeData("pUC19.gb")));
    const CliRun r = runCommand({"sites", plasmid, "--enzymes", enzymeFile("small.txt"), "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["length"], 2686);
    std::map<std::string, int> cuts;
    for (const auto& e : json["enzymes"])
        cuts[e["name"]] = e["cuts"];
    // Eight of the ten enzymes cut once and two never, which is why exactly eight matches follow.
    EXPECT_EQ(cuts, (std::map<std::string, int>{{"BamHI", 1},
                                                {"EcoRI", 1},
                                                {"EcoRV", 0},
                                                {"HindIII", 1},
                                                {"KpnI", 1},
                                                {"NotI", 0},
                                                {"PstI", 1},
                                                {"SalI", 1},
                                                {"SmaI", 1},
                                                {"XbaI", 1}}));
    ASSERT_EQ(json["matches"].size(), 8u);
    // Enzyme entries keep list order, so index 1 is EcoRI as in the listing test; cutOffset 1 is
    // the cut after the G of G^AATTC.
    EXPECT_EQ(json["enzymes"][1]["name"], "EcoRI");
    EXPECT_EQ(json["enzymes"][1]["site"], "GAATTC");
    EXPECT_EQ(json["enzymes"][1]["cutOffset"], 1);
    // Both positions count from 1: the site starts at base 396, and the cut falls after base 396.
    EXPECT_EQ(json["matches"][0],
              (nlohmann::json{{"enzymeIndex", 1}, {"sitePosition", 396}, {"cutPosition", 396}}));
    // Matches must come sorted by site position, ties allowed.
    int previous = -1;
    for (const auto& m : json["matches"]) {
        EXPECT_GE(m["sitePosition"].get<int>(), previous);
        previous = m["sitePosition"];
    }

    const CliRun text = runCommand({"sites", plasmid, "--enzymes", enzymeFile("small.txt")});
    ASSERT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("2686 bp, 10 enzymes, 8 matches"), std::string::npos) << text.out;
    // GAATTC at bases 396..401, cut after base 396 (G|AATTC), counted from 1 as GenBank does.
    EXPECT_NE(text.out.find("          1  EcoRI                396          396"),
              std::string::npos)
        << text.out;
}

// The sites command also reads GenBank and FASTA files directly, not only .pls files.
TEST_F(CliSites, SitesOfSequenceFiles) {
    const std::string enzymes = enzymeFile("small.txt");
    struct Case {
        const char* file;
        std::int64_t length;
        // The 1-based first base of the single EcoRI site expected in each file.
        int ecoRISite;
    };
    // pBR322's EcoRI site runs across the origin.
    for (const Case& c : {Case{"pUC19.gb", 2686, 396}, Case{"pBR322.gb", 4361, 4359}}) {
        // Labels any failure inside the loop with the file it came from.
        SCOPED_TRACE(c.file);
        const CliRun r = runCommand({"sites", enzymeData(c.file), "--enzymes", enzymes, "--json"});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto json = nlohmann::json::parse(r.out);
        EXPECT_EQ(json["length"], c.length);
        std::vector<int> ecoRI;
        // Keeps only EcoRI's matches (enzymeIndex 1); each file must have exactly one.
        for (const auto& m : json["matches"])
            if (m["enzymeIndex"] == 1)
                ecoRI.push_back(m["sitePosition"]);
        // For pBR322 (4361 bp) a start at 4359 covers bases 4359 to 4361 and then 1 to 3 across
        // the origin.
        EXPECT_EQ(ecoRI, std::vector<int>{c.ecoRISite});
    }
    // FASTA input is accepted too; its length shows up in the text summary.
    const CliRun fasta = runCommand({"sites", enzymeData("NC_005816.fna"), "--enzymes", enzymes});
    EXPECT_EQ(fasta.status, 0) << fasta.err;
    EXPECT_NE(fasta.out.find("9609 bp"), std::string::npos);
    // Three control bytes match no known file format, so the command fails as an input error.
    const CliRun garbage = runCommand(
        {"sites", writeFile("x.bin", std::string("\x01\x02\x03", 3)), "--enzymes", enzymes});
    EXPECT_EQ(garbage.status, 2);
}

// Checks that argument problems give status 1 before any file is read, and that missing or empty
// inputs give status 2.
TEST_F(CliSites, SitesErrors) {
    const std::string enzymes = enzymeFile("small.txt");
    EXPECT_EQ(runCommand({"sites"}).status, 1);
    // a.pls does not exist, yet the unknown option gives status 1, not 2, so options are checked
    // before the file is opened.
    EXPECT_EQ(runCommand({"sites", "a.pls", "--bogus"}).status, 1);
    CliRun r = runCommand({"sites", path("missing.pls"), "--enzymes", enzymes});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("orbicle-cli: " + path("missing.pls") + ": ", 0), 0u);
    // A map made with only a length has no bases, so sites must refuse it with "has no sequence".
    ASSERT_EQ(runCommand({"new", "-o", path("blank.pls"), "--length", "3000"}).status, 0);
    r = runCommand({"sites", path("blank.pls"), "--enzymes", enzymes});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("has no sequence"), std::string::npos);
    // A good plasmid with a missing enzyme file is still an input error.
    r = runCommand({"sites", plasmidFile("p.pls", "GAATTC"), "--enzymes", path("missing.ENZ")});
    EXPECT_EQ(r.status, 2);
}

// Lists every Marker object as "text@position" in object order, automatic or not; a file that
// cannot be read gives an empty list plus a failed EXPECT.
std::vector<std::string> markerLabels(const std::string& file) {
    PlasmidManager plasmid;
    EXPECT_TRUE(readPlasmidFile(file, plasmid));
    std::vector<std::string> labels;
    for (const auto& object : plasmid.objects())
        if (object->kind() == ObjectKind::Marker)
            labels.push_back(static_cast<const MarkerObject&>(*object).text.text + "@" +
                             std::to_string(static_cast<const MarkerObject&>(*object).position));
    return labels;
}

// Covers the two ways to choose enzymes for label, by name or by cut-count range, and how
// --enzyme-set limits the range form.
TEST_F(CliSites, LabelChosenEnzymes) {
    const std::string enzymes = enzymeFile("small.txt");
    const std::string plasmid = plasmidFile("pUC19.pls", genbankBases(enzymeData("pUC19.gb")));
    CliRun r = runCommand({"label", plasmid, "-o", path("named.pls"), "--enzymes", "HindIII,EcoRI",
                           "--enzyme-file", enzymes});
    ASSERT_EQ(r.status, 0) << r.err;
    // Marker positions are 0-based cut offsets: a cut after 1-based base 396 is stored as 396;
    // EcoRI comes first even though HindIII was named first.
    EXPECT_EQ(markerLabels(path("named.pls")),
              (std::vector<std::string>{"EcoRI@396", "HindIII@447"}));

    r = runCommand(
        {"label", plasmid, "-o", path("single.pls"), "--cuts", "1-1", "--enzyme-file", enzymes});
    ASSERT_EQ(r.status, 0) << r.err;
    // Only the eight single cutters found in SitesOfPuc19 are labelled.
    EXPECT_EQ(markerLabels(path("single.pls")).size(), 8u);
    // 2-0 labels nothing here, while 1-0 below still labels single cutters, so a trailing 0 does
    // not act as an upper limit of zero.
    r = runCommand(
        {"label", plasmid, "-o", path("none.pls"), "--cuts", "2-0", "--enzyme-file", enzymes});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(markerLabels(path("none.pls")).empty());

    // Two enzymes that cut at one base pair share a marker, named first by the one labs buy.
    // The default set leaves out TspX's 4-base site.
    const std::string twoAtOne = enzymeFileFrom("2\nEcoRI G!AATTC\nTspX !AATT\n");
    // In CCCGAATTCCCC the G of GAATTC is base 3 counted from 0, so EcoRI cuts at 4, and TspX cuts
    // just before AATT, also at 4.
    const std::string two = plasmidFile("two.pls", "CCCGAATTCCCC");
    r = runCommand({"label", two, "-o", path("two-out.pls"), "--cuts", "1-0", "--enzyme-set",
                    "full", "--enzyme-file", twoAtOne});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(markerLabels(path("two-out.pls")), (std::vector<std::string>{"EcoRI TspX@4"}));
    r = runCommand(
        {"label", two, "-o", path("two-out.pls"), "--cuts", "1-0", "--enzyme-file", twoAtOne});
    ASSERT_EQ(r.status, 0) << r.err;
    // Without --enzyme-set full, the default set drops TspX and only EcoRI labels base 4.
    EXPECT_EQ(markerLabels(path("two-out.pls")), (std::vector<std::string>{"EcoRI@4"}));
    // An enzyme-set value of "most", and --enzyme-set combined with named enzymes, are each
    // rejected as usage errors.
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{"--cuts", "1-0", "--enzyme-set", "most"},
          std::vector<std::string>{"--enzymes", "EcoRI", "--enzyme-set", "full"}}) {
        std::vector<std::string> arguments = {"label", two, "-o", path("bad.pls")};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        // The failure message prints the last argument to show which case went wrong.
        EXPECT_EQ(runCommand(arguments).status, 1) << extra.back();
    }
}

// Resolves real GenBank vectors under the sequences test-data folder.
std::string sequenceData(const std::string& name) {
    return test::dataPath("sequences/genbank/" + name);
}

// An independent count of restriction sites, written as a biologist would: each enzyme's
// recognition site and its reverse complement, matched with the IUPAC codes on a circle.

std::string basesOfCode(char code) {
    // Expands an IUPAC ambiguity code into the bases it allows; any other character, including A,
    // C, G and T, matches only itself.
    switch (code) {
    case 'R':
        return "AG";
    case 'Y':
        return "CT";
    case 'S':
        return "CG";
    case 'W':
        return "AT";
    case 'K':
        return "GT";
    case 'M':
        return "AC";
    case 'B':
        return "CGT";
    case 'D':
        return "AGT";
    case 'H':
        return "ACT";
    case 'V':
        return "ACG";
    case 'N':
        return "ACGT";
    default:
        return std::string(1, code);
    }
}

// Reverses the site and maps each code through the parallel strings from and to, so R and Y swap,
// K and M swap, B and V swap, D and H swap, and S, W and N stay the same; for example GGTCTC
// becomes GAGACC.
std::string reverseComplement(const std::string& site) {
    const std::string from = "ACGTRYSWKMBDHVN";
    const std::string to = "TGCAYRSWMKVHDBN";
    std::string reversed;
    for (auto c = site.rbegin(); c != site.rend(); ++c)
        reversed += to[from.find(*c)];
    return reversed;
}

// Counts the start positions on a circle where every site code allows the base found there.
int sitesOnCircle(const std::string& bases, const std::string& site) {
    // Appends the sequence's first bases so a site crossing the origin, like pBR322's EcoRI at
    // 4359, is found once from its start near the end.
    std::string text = bases + bases.substr(0, site.size());
    // Upper-cases the sequence because the site codes are upper case and the test files may hold
    // lower-case bases.
    for (char& c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    int found = 0;
    // Only starts inside the real sequence count, so the appended copy never adds a second hit.
    for (std::size_t p = 0; p < bases.size(); ++p) {
        std::size_t k = 0;
        while (k < site.size() && basesOfCode(site[k]).find(text[p + k]) != std::string::npos)
            ++k;
        found += k == site.size() ? 1 : 0;
    }
    return found;
}

/// Sites per enzyme name on both strands of a circular sequence, from the first pattern the
/// enzyme list text gives for each name (the site without its cut mark and its N padding).
std::map<std::string, int> sitesOnBothStrands(const std::string& bases,
                                              const std::string& listText) {
    // Reads the entry count and then name and pattern tokens, stopping at the count or at the end
    // of the text.
    std::istringstream tokens(listText);
    int count = 0;
    tokens >> count;
    std::map<std::string, int> sites;
    for (std::string name, pattern; count-- > 0 && tokens >> name >> pattern;) {
        // Only a name's first pattern counts, so a twin such as BsaI's reverse-strand entry is not
        // counted again.
        if (sites.count(name))
            continue;
        // Strips the cut mark and then trims the N padding at both ends, for example !NNNNNGAGACC
        // becomes GAGACC.
        std::erase(pattern, '!');
        const std::size_t first = pattern.find_first_not_of('N');
        const std::size_t last = pattern.find_last_not_of('N');
        const std::string site = pattern.substr(first, last - first + 1);
        const std::string other = reverseComplement(site);
        // A palindromic site such as GAATTC equals its own reverse complement, so it is counted
        // once per location, not once per strand.
        sites[name] =
            sitesOnCircle(bases, site) + (other == site ? 0 : sitesOnCircle(bases, other));
    }
    return sites;
}

// Holds the label and stored position of one automatic marker, as site labelling writes them.
struct LabelledMarker {
    std::string label;
    std::int32_t position = 0;
};

// Unlike markerLabels, keeps only automatic markers and reads their label through getLabel.
std::vector<LabelledMarker> siteMarkersOf(const std::string& file) {
    PlasmidManager plasmid;
    EXPECT_TRUE(readPlasmidFile(file, plasmid));
    std::vector<LabelledMarker> markers;
    for (const auto& object : plasmid.objects())
        if (object->kind() == ObjectKind::Marker && object->automatic) {
            const auto& marker = static_cast<const MarkerObject&>(*object);
            markers.push_back({marker.getLabel(), marker.position});
        }
    return markers;
}

/// The digest of a plasmid file: fragment sizes add up to the length, every start and end lies
/// inside the molecule, and there is a fragment per cut (one more on a line).
void expectDigestAddsUp(const CliRun& digest, std::int64_t length, std::size_t cuts, bool linear) {
    // In a void helper ASSERT only returns from the helper, so the caller's test keeps running.
    ASSERT_EQ(digest.status, 0) << digest.err;
    const auto fragments = nlohmann::json::parse(digest.out);
    // A circle gives one fragment per cut and a line one more; the max keeps an uncut circle at
    // one whole fragment, for example 0 cuts gives 1.
    EXPECT_EQ(fragments.size(), std::max<std::size_t>(cuts + (linear ? 1 : 0), 1));
    std::int64_t total = 0;
    for (const auto& f : fragments) {
        EXPECT_GT(f["size"].get<int>(), 0) << f;
        total += f["size"].get<int>();
        for (const char* end : {"start", "end"}) { // bases counted from 1
            EXPECT_GE(f[end].get<int>(), 1) << f;
            EXPECT_LE(f[end].get<int>(), length) << f;
        }
    }
    EXPECT_EQ(total, length);
}

// For five real vectors: the per-name counts from sites must equal the independent count, single
// cutters must be labelled once each, and digests of the circle and of an opened line must cover
// the full length.
TEST_F(CliSites, RealVectorsCountEveryEnzymeOnBothStrandsWithPositionsInside) {
    const std::string enzymes = enzymeFile("rebase-commercial.txt");
    const std::string listText = test::readBytes(enzymeData("rebase-commercial.txt"));
    for (const char* file : {"pUC19.gb", "pBR322.gb", "pBAD30.gb",
                             "addgene-plasmid-39296-sequence-49545.gbk", "NC_005816.gb"}) {
        SCOPED_TRACE(file);
        const std::string bases = genbankBases(sequenceData(file));
        // The length is taken from the same bases the independent count uses, so both sides
        // measure the same molecule.
        const auto length = std::int64_t(bases.size());
        const std::map<std::string, int> expected = sitesOnBothStrands(bases, listText);

        const CliRun sites =
            runCommand({"sites", sequenceData(file), "--enzymes", enzymes, "--json"});
        ASSERT_EQ(sites.status, 0) << sites.err;
        const auto json = nlohmann::json::parse(sites.out);
        ASSERT_EQ(json["length"], length);
        std::map<std::string, int> counted;
        for (const auto& n : json["names"])
            counted[n["name"]] = n["cuts"];
        EXPECT_EQ(counted, expected);
        for (const auto& m : json["matches"]) {
            EXPECT_GE(m["sitePosition"].get<int>(), 1);
            EXPECT_LE(m["sitePosition"].get<int>(), length);
            // Cut positions may lie on the boundary, from 0 before the first base to length after
            // the last, while site starts stay 1-based inside the molecule.
            EXPECT_GE(m["cutPosition"].get<int>(), 0);
            EXPECT_LE(m["cutPosition"].get<int>(), length);
        }

        // The single cutters labelled are the enzymes with one site on either strand, each
        // once.
        std::set<std::string> single;
        for (const auto& [name, n] : expected)
            if (n == 1)
                single.insert(name);
        // Imports the GenBank file into a .pls so that label and edit can work on it.
        ASSERT_EQ(runCommand({"import", sequenceData(file), "-o", path("v.pls")}).status, 0);
        CliRun r = runCommand({"label", path("v.pls"), "-o", path("one.pls"), "--cuts", "1-1",
                               "--enzyme-set", "full", "--enzyme-file", enzymes});
        ASSERT_EQ(r.status, 0) << r.err;
        std::multiset<std::string> labelled;
        const std::vector<LabelledMarker> markers = siteMarkersOf(path("one.pls"));
        // Each position must be a 0-based offset inside the circle; merged labels are split into
        // words so that every enzyme name counts.
        for (const LabelledMarker& marker : markers) {
            EXPECT_GE(marker.position, 0);
            EXPECT_LT(marker.position, length) << marker.label;
            std::istringstream words(marker.label);
            for (std::string word; words >> word;)
                labelled.insert(word);
        }
        // A multiset catches an enzyme named on two markers, because the size then exceeds the
        // set's size.
        EXPECT_EQ(std::set<std::string>(labelled.begin(), labelled.end()), single);
        EXPECT_EQ(labelled.size(), single.size()) << "one label per enzyme";
        expectDigestAddsUp(runCommand({"digest", path("one.pls"), "--json"}), length,
                           markers.size(), false);

        // Opened into a line: no site runs past an end, and the fragments still add up.
        const std::string at = std::to_string(length / 3);
        ASSERT_EQ(runCommand({"edit", path("v.pls"), "-o", path("line.pls"), "open", at}).status,
                  0);
        // Uses the default enzyme set, so these markers are not compared with the single-cutter
        // names above.
        r = runCommand({"label", path("line.pls"), "-o", path("line-one.pls"), "--cuts", "1-1",
                        "--enzyme-file", enzymes});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<LabelledMarker> lineMarkers = siteMarkersOf(path("line-one.pls"));
        for (const LabelledMarker& marker : lineMarkers) {
            // On a line no cut may sit at position 0 or at the length, because a cut at either end
            // would cut nothing.
            EXPECT_GT(marker.position, 0);
            EXPECT_LT(marker.position, length);
        }
        expectDigestAddsUp(runCommand({"digest", path("line-one.pls"), "--json"}), length,
                           lineMarkers.size(), true);
    }
}

// Each argument list is rejected as a usage error before anything is written.
TEST_F(CliSites, LabelUsageErrors) {
    const std::string enzymes = enzymeFile("small.txt");
    const std::string plasmid = plasmidFile("p.pls", "CCCGAATTCCCC");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"label", plasmid, "-o", path("o.pls")},
          {"label", plasmid, "-o", path("o.pls"), "--enzymes", "EcoRI", "--cuts", "1-1"},
          {"label", plasmid, "-o", path("o.pls"), "--cuts", "1", "--enzyme-file", enzymes},
          {"label", plasmid, "-o", path("o.pls"), "--cuts", "a-b", "--enzyme-file", enzymes},
          {"label", plasmid, "-o", path("o.pls"), "--enzymes", "Nope", "--enzyme-file", enzymes},
          {"label", plasmid, "--enzymes", "EcoRI", "--enzyme-file", enzymes}}) {
        // Marks each case by its argument count in failure messages.
        SCOPED_TRACE(args.size());
        EXPECT_EQ(runCommand(args).status, 1);
    }
    // None of the rejected runs may leave an output file behind.
    EXPECT_FALSE(fs::exists(path("o.pls")));
}

} // namespace
} // namespace orbicle::cli
