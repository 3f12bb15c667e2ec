/*
 * Tests the feature dialog, which lists a sequence's features in a grid and returns the rows the
 * user picks in list order. The tests also cover labelling the picked features on the map as arcs
 * and markers, Cancel and empty OK, and the translation pane for the current CDS. Helpers build
 * features from key words. The fixture gives each test a circular 1000-base plasmid with one
 * existing arc and four features.
 */
#include "core/import/genbank_reader.h"
#include "core/model/arc_object.h"
#include "core/model/feature_keys.h"
#include "gui/app/command_ids.h"
#include "gui/app/plasmid_document.h"
#include "gui/import/feature_dialog.h"
#include "gui/import/feature_labelling_command.h"
#include "gui/map/map_view.h"
#include "modal_dialog_driver.h"
#include "recording_prompts.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

// Linear search of kFeatureKeys for the word. An unknown word records a test failure and returns
// index 0, so the test goes on but fails.
std::int32_t keyIndex(std::string_view text) {
    for (std::size_t i = 0; i < kFeatureKeys.size(); ++i)
        if (kFeatureKeys[i].word == text)
            return std::int32_t(i);
    ADD_FAILURE() << "no feature key " << text;
    return 0;
}

// Copies the given positions in order and sets count to how many were given: one for a point such
// as 57, two for a range such as 100 to 200.
Feature feature(std::string_view key, std::vector<std::int32_t> positions, bool complement,
                std::string product, std::string note = {}) {
    Feature f;
    f.key = keyIndex(key);
    for (std::size_t i = 0; i < positions.size(); ++i)
        f.positions[i] = positions[i];
    f.count = std::uint32_t(positions.size());
    f.complement = complement ? 1 : 0;
    f.product = std::move(product);
    f.note = std::move(note);
    return f;
}

/// A circular plasmid of 1000 bases with an arc over 600 .. 700 and four features, the last
/// overlapping that arc.
class FeatureDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto data = std::make_unique<SequenceData>();
        data->bases = std::string(1000, 'A');
        data->features = {
            feature("CDS", {100, 200}, true, "bla"),
            feature("misc_feature", {57}, false, "", "site"),
            feature("rep_origin", {400, 500}, false, ""),
            feature("promoter", {650, 680}, false, "lacZ"),
        };
        document.plasmid().setSequence(std::move(data), false);
        // The arc starts at 600 and is 101 long, so it covers 600..700 and fully contains the
        // promoter at 650-680.
        document.plasmid().offerArc(std::make_unique<ArcObject>(StyleText("old"), 600, 101));
        document.setModified(false);
    }

    /// Clicks rows of the grid: each click toggles a row's selection.
    static void clickRows(QTreeWidget* grid, std::initializer_list<int> rows) {
        for (int row : rows) {
            // Clicks the centre of the row's visible rectangle within the viewport, as a mouse
            // would.
            const QRect cell = grid->visualItemRect(grid->topLevelItem(row));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        }
    }
    // Keeps the plasmid's object order, so the fixture's existing arc comes before any arc added
    // later.
    std::vector<const ObjectBase*> objectsOf(ObjectKind kind) const {
        std::vector<const ObjectBase*> found;
        for (const auto& object : document.plasmid().objects())
            if (object->kind() == kind)
                found.push_back(object.get());
        return found;
    }

    test::RecordingPrompts prompts;
    PlasmidDocument document;
};

TEST_F(FeatureDialogTest, ListsEveryFeatureInOrderAndHandsBackTheChosen) {
    std::vector<Feature> chosen;
    FeatureDialog dialog(*document.plasmid().sequence, chosen);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Select Features");
    QTreeWidget* grid = dialog.grid();
    EXPECT_EQ(grid->headerItem()->text(0), "Type");
    EXPECT_EQ(grid->headerItem()->text(1), "Location");
    EXPECT_EQ(grid->headerItem()->text(2), "Description");
    ASSERT_EQ(grid->topLevelItemCount(), 4);
    const QStringList rows[] = {
        {"CDS", "100-200", "CDS: bla"},
        {"misc_feature", "57", "misc_feature: site"},
        {"rep_origin", "400-500", "rep_origin: Unnamed Feature"},
        {"promoter", "650-680", "promoter: lacZ"},
    };
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(grid->topLevelItem(row)->text(column), rows[row][column]) << row;

    // Row 2 is clicked twice and ends unselected, leaving rows 1 and 3. The rows come back as
    // features[1] then features[3], though row 3 was clicked first.
    clickRows(grid, {3, 1, 2, 2});
    test::clickButton(dialog, QDialogButtonBox::Ok);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const auto& features = document.plasmid().sequence->features;
    EXPECT_EQ(chosen, (std::vector<Feature>{features[1], features[3]})) << "in list order";

    // A feature with no positions has a count of zero and shows an empty Location.
    Feature noPosition;
    noPosition.note = "text only";
    EXPECT_EQ(FeatureDialog::rowTexts(noPosition)[1], "");

    // A key outside the key table shows as the file writes it; a range across the origin as
    // its two ends.
    Feature gene;
    gene.keyText = "gene";
    gene.gene = "bla";
    gene.count = 2;
    gene.positions[0] = 3922;
    gene.positions[1] = 2;
    // A range whose start is past its end, 3922 to 2, is shown as "3922-2" without reordering.
    EXPECT_EQ(FeatureDialog::rowTexts(gene), (QStringList{"gene", "3922-2", "gene: bla"}));
}

TEST_F(FeatureDialogTest, OkLabelsTheChosenFeaturesOnTheMap) {
    // In the classic style a feature overlapping an arc cannot be drawn and is dropped.
    document.setMapStyle(MapStyle::Classic);
    MapView view(document);
    // Turned off because the view is a stack object and must not be deleted when it closes.
    view.setAttribute(Qt::WA_DeleteOnClose, false);
    bool enabled = false;
    ASSERT_TRUE(view.commandState(kCmFeatures, enabled));
    EXPECT_TRUE(enabled);

    test::OnModalDialog<FeatureDialog> select([](FeatureDialog& dialog) {
        // Rows 0, 1 and 3 are chosen. The CDS 100-200 becomes an arc at 100 of length 200 - 100 +
        // 1 = 101, and the one-position misc_feature becomes a marker at 57. The promoter, inside
        // the old arc, is dropped, which leaves two arcs.
        clickRows(dialog.grid(), {0, 1, 3});
        test::clickButton(dialog, QDialogButtonBox::Ok);
    });
    view.handleCommand(kCmFeatures);
    ASSERT_TRUE(select.shown());

    const auto arcs = objectsOf(ObjectKind::Arc);
    ASSERT_EQ(arcs.size(), 2u) << "the promoter overlapping the old arc was dropped";
    const auto* bla = static_cast<const ArcObject*>(arcs[1]);
    EXPECT_EQ(bla->position, 100);
    EXPECT_EQ(bla->length, 101);
    EXPECT_EQ(bla->getLabel(), "bla");
    const auto markers = objectsOf(ObjectKind::Marker);
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(static_cast<const MarkerObject*>(markers[0])->position, 57);
    EXPECT_EQ(static_cast<const MarkerObject*>(markers[0])->getLabel(), "site");
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(prompts.messages.isEmpty()) << "an overlap is dropped without a message";
}

TEST_F(FeatureDialogTest, CancelChangesNothingAndOkWithNoChoiceOnlyMarksTheDocument) {
    const std::size_t objects = document.plasmid().objectCount();
    {
        test::OnModalDialog<FeatureDialog> cancel(
            [](FeatureDialog& dialog) { test::clickButton(dialog, QDialogButtonBox::Cancel); });
        // A cancelled dialog leaves the document unmodified; the next block's OK with no rows
        // chosen adds nothing yet marks the document modified.
        features::labelFeatures(document, nullptr);
    }
    EXPECT_FALSE(document.isModified());
    {
        test::OnModalDialog<FeatureDialog> none(
            [](FeatureDialog& dialog) { test::clickButton(dialog, QDialogButtonBox::Ok); });
        features::labelFeatures(document, nullptr);
    }
    EXPECT_EQ(document.plasmid().objectCount(), objects);
    EXPECT_TRUE(document.isModified());

    PlasmidDocument bare;
    bare.plasmid().initBlank("pBare", 500, false);
    // A plasmid built with initBlank has no sequence data, so the command is disabled.
    EXPECT_FALSE(features::commandEnabled(bare.plasmid())) << "no sequence data";
}

TEST(FeatureDialogTranslation, TheCurrentCdsShowsItsProteinAndWhetherItMatches) {
    // cor6_6.gb's fourth record: csp14, CDS join(<1..48,143..>206) with /codon_start=2.
    SequenceData data;
    GenBankReadOptions options;
    // Reads the fourth record of the file instead of the first.
    options.entry = 4;
    ASSERT_TRUE(readGenBankFile(data, ORBICLE_TEST_DATA "/sequences/genbank/cor6_6.gb", options));
    // Returns the grid row of the first feature with the given key name, or -1 if none has it.
    const auto row = [&data](std::string_view key) {
        for (std::size_t i = 0; i < data.features.size(); ++i)
            if (data.features[i].keyName() == key)
                return int(i);
        return -1;
    };
    std::vector<Feature> chosen;
    FeatureDialog dialog(data, chosen, nullptr, Topology::Linear);
    dialog.show();
    QTreeWidget* grid = dialog.grid();
    // Making a row current fills the translation pane for that feature.
    grid->setCurrentItem(grid->topLevelItem(row("CDS")));
    const QString matching = dialog.translation()->toPlainText();
    EXPECT_EQ(matching, "Protein, 37 residues:\nDKAKDAAAAAGASAQQAGKNISDAAAGGVNFVKEKTG\n\n"
                        "This matches /translation.");
    // An empty style sheet marks a match; the differing case below expects a style sheet to be
    // set.
    EXPECT_TRUE(dialog.translation()->styleSheet().isEmpty());
    grid->setCurrentItem(grid->topLevelItem(row("mRNA")));
    EXPECT_EQ(dialog.translation()->toPlainText(), "") << "no protein for another key";

    // The 16th codon, CA|G across the intron, made a stop: the mismatch is shown in red.
    data.bases[46] = 't';
    // The CDS row is made current again so the pane is worked out anew after the base change.
    grid->setCurrentItem(grid->topLevelItem(row("CDS")));
    const QString differing = dialog.translation()->toPlainText();
    EXPECT_TRUE(differing.contains("This differs from /translation at residue 16: * here, Q in "
                                   "the record."))
        << differing.toStdString();
    EXPECT_FALSE(dialog.translation()->styleSheet().isEmpty());
}

} // namespace
} // namespace orbicle
