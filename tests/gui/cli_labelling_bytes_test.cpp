// The command-line tool and the program label a plasmid into the same file bytes.
#include "core/analysis/enzyme_list.h"
#include "core/analysis/enzyme_names.h"
#include "core/analysis/enzyme_selection.h"
#include "core/analysis/site_labelling.h"
#include "core/analysis/site_search.h"
#include "core/model/plasmid_file.h"
#include "gui/app/plasmid_document.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

// Both the tool and the enzyme file come from the build's bin directory.
const QString kCli = QStringLiteral(ORBICLE_BINARY_DIR "/bin/orbicle-cli");
const char* const kEnzymeFile = ORBICLE_BINARY_DIR "/bin/ORBICLE.ENZ";

// Waits without a time limit and requires exit code 0, showing the tool's standard error when it
// fails.
void runCli(const QStringList& arguments) {
    QProcess cli;
    cli.start(kCli, arguments);
    ASSERT_TRUE(cli.waitForFinished(-1)) << arguments.join(' ').toStdString();
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
}

// Reads the raw bytes, which the comparison needs; a file that will not open is reported and gives
// an empty string.
std::string fileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

/// What the Restriction Enzymes dialog hands on when every enzyme that cuts once is chosen.
std::vector<std::int32_t> enzymesCuttingOnce(const SequenceData& sequence,
                                             const EnzymeList& enzymes) {
    // cutsPerName gives a cut count per enzyme name; the names with exactly one cut are turned
    // into list entries and put in the order the dialog uses.
    const EnzymeNames names(enzymes);
    const std::vector<std::int32_t> cuts = names.cutsPerName(sequence.cutCounts);
    std::vector<std::int32_t> selected;
    for (std::size_t n = 0; n < cuts.size(); ++n)
        if (cuts[n] == 1)
            selected.push_back(std::int32_t(n));
    return orderChosenEnzymes(enzymes, names.entriesOf(selected));
}

// Parameterised on the map style, so each layout is compared.
class CliLabellingBytes : public ::testing::TestWithParam<MapStyle> {};

TEST_P(CliLabellingBytes, FeaturesAndSingleCuttersOfPuc19) {
    const QString style = QString::fromLatin1(mapStyleName(GetParam()).data());
    QTemporaryDir dir;
    const QString imported = dir.filePath(QStringLiteral("imported.pls"));
    const QString features = dir.filePath(QStringLiteral("features.pls"));
    const QString labelled = dir.filePath(QStringLiteral("labelled.pls"));
    // Three runs, each reading the last one's output: import, label all features, then label the
    // enzymes of the full set that cut from 1 to 1 times.
    runCli({"import", QStringLiteral(ORBICLE_TEST_DATA "/sequences/genbank/pUC19.gb"), "-o",
            imported});
    runCli({"label", imported, "-o", features, "--features", "all", "--layout", style});
    runCli({"label", features, "-o", labelled, "--cuts", "1-1", "--enzyme-set", "full",
            "--enzyme-file", kEnzymeFile, "--layout", style});

    // The program: the imported plasmid opened, its features and then every enzyme that cuts
    // once labelled as the Features and Restriction Enzymes commands do.
    PlasmidDocument document;
    // The style is set before opening so the program lays out the labels as the tool does.
    document.setMapStyle(GetParam());
    ASSERT_TRUE(document.open(imported));
    document.changeObjects(QStringLiteral("Label Features"), [](PlasmidManager& plasmid) {
        plasmid.labelFeatures(plasmid.sequence->features);
        return true;
    });
    EnzymeList enzymes;
    ASSERT_TRUE(enzymes.load(kEnzymeFile));
    SequenceData& sequence = *document.plasmid().sequence;
    // Flags the sites for a new search before findAllSites fills in the cut counts.
    sequence.rescanNeeded = true;
    ASSERT_TRUE(findAllSites(sequence, enzymes, Topology::Circular));
    const std::vector<std::int32_t> chosen = enzymesCuttingOnce(sequence, enzymes);
    ASSERT_FALSE(chosen.empty());
    document.changeObjects(QStringLiteral("Label Sites"), [&](PlasmidManager& plasmid) {
        labelSites(plasmid, enzymes, chosen);
        return true;
    });

    // The document as written must match the tool's file byte for byte.
    EXPECT_EQ(writePlasmid(document.plasmid()), fileBytes(labelled));
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, CliLabellingBytes,
                         ::testing::Values(MapStyle::Classic, MapStyle::Standard),
                         [](const auto& tested) {
                             // Names each instance after its style.
                             return std::string(mapStyleName(tested.param));
                         });

} // namespace
} // namespace orbicle
