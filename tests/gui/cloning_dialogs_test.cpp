// The Cloning menu's dialogs: each makes its product from the choices, or says why it cannot,
// and opens the product as a new unsaved plasmid.
#include "core/analysis/enzyme_list.h"
#include "core/cloning/molecule_file.h"
#include "core/model/marker_object.h"
#include "core/sequence/nucleotide_codes.h"
#include "gui/analysis/digest_view.h"
#include "gui/app/command_ids.h"
#include "gui/app/document_manager.h"
#include "gui/app/document_view.h"
#include "gui/app/plasmid_document.h"
#include "gui/cloning/assembly_dialog.h"
#include "gui/cloning/cloning_commands.h"
#include "gui/cloning/gel_panel.h"
#include "gui/cloning/map_preview.h"
#include "gui/cloning/melting_temperature_dialog.h"
#include "gui/cloning/molecule_picker.h"
#include "gui/cloning/pcr_dialog.h"
#include "gui/cloning/restriction_cloning_dialog.h"
#include "modal_dialog_driver.h"
#include "recording_prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orbicle {
namespace {

// Each test starts with pUC19, read from a GenBank file and opened in the manager, a temporary
// directory for written inputs, and the views the manager creates held by the fixture.
class CloningDialogsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A frame would own the windows the steps open; here the test does.
        QObject::connect(&manager, &DocumentManager::viewCreated, &manager,
                         [this](DocumentView* view) { views.emplace_back(view->viewWidget()); });
        const MoleculeRead read = readMoleculeFile(ORBICLE_TEST_DATA "/sequences/genbank/pUC19.gb");
        ASSERT_TRUE(read.molecule) << read.error;
        // puc19 is the active plasmid the commands below start from.
        puc19 = cloning::openProduct(manager, *read.molecule, "pUC19");
    }
    // Writes a one-record FASTA file headed with the name and returns its path in the temporary
    // directory.
    QString writeFasta(const QString& name, const std::string& bases) const {
        const QString path = QDir(dir.path()).filePath(name + ".fa");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(">" + name.toUtf8() + "\n" + QByteArray::fromStdString(bases) + "\n");
        return path;
    }
    /// The document the last step opened.
    PlasmidDocument& opened() const { return *manager.documents().back(); }

    QTemporaryDir dir;
    test::RecordingPrompts prompts;
    DocumentManager manager;
    // Members are destroyed in reverse order of declaration, so placing views after manager is
    // what closes them first.
    std::vector<std::unique_ptr<QWidget>> views; ///< closed before the manager goes
    PlasmidDocument* puc19 = nullptr;
};

TEST_F(CloningDialogsTest, PcrListsTheProductOrWhyThereIsNoneAndOpensIt) {
    test::OnModalDialog<PcrDialog> dialog([](PcrDialog& d) {
        QTest::keyClicks(d.forwardEdit(), "GTAAAACGACGGCCAGT");
        // A primer of C's binds nowhere: no product, no preview, and Open stays disabled.
        QTest::keyClicks(d.reverseEdit(), "CCCCCCCCCCCCCCCCCCCC");
        d.runButton()->click();
        EXPECT_EQ(d.productList()->count(), 0);
        EXPECT_FALSE(d.openButton()->isEnabled());
        EXPECT_EQ(d.mapPreview()->plasmid(), nullptr);
        EXPECT_EQ(d.reportLabel()->text(),
                  "No product: primer reverse (CCCCCCCCCCCCCCCCCCCC) binds nowhere on pUC19");
        // setText replaces the text, where keyClicks would add to it; the new pair gives one 103
        // bp product, whose map is previewed before Open.
        d.reverseEdit()->setText("CAGGAAACAGCTATGAC");
        d.runButton()->click();
        ASSERT_EQ(d.productList()->count(), 1);
        EXPECT_TRUE(d.productList()->item(0)->text().startsWith("103 bp: forward on the top "
                                                                "strand at 379..395"));
        ASSERT_NE(d.mapPreview()->plasmid(), nullptr) << "the map before the product is made";
        EXPECT_EQ(d.mapPreview()->plasmid()->length, 103);
        d.openButton()->click();
    });
    // Open adds the product as a second document: linear, modified, with no path, titled from the
    // plasmid and primer names.
    cloning::runCloningCommand(kCmPcr, manager, puc19, nullptr);
    ASSERT_TRUE(dialog.shown());
    ASSERT_EQ(manager.documents().size(), 2u);
    EXPECT_EQ(opened().title(), "pUC19 PCR forward-reverse");
    EXPECT_EQ(opened().plasmid().length, 103);
    EXPECT_TRUE(opened().plasmid().linear);
    EXPECT_TRUE(opened().isModified());
    EXPECT_TRUE(opened().path().isEmpty());
    EXPECT_FALSE(opened().plasmid().objects().empty()) << "the features are on the map";
}

TEST_F(CloningDialogsTest, RestrictionCloningLigatesAnInsertFromAFileIntoTheActivePlasmid) {
    EnzymeList enzymes;
    ASSERT_TRUE(EnzymeList::importText(ORBICLE_TEST_DATA "/enzymes/small.txt", enzymes));
    const QString insert = writeFasta("ins", "CCGAATTCAAACCCGGGTTTACGTACGTAAGCTTGG");
    const QString twoEcoRI = writeFasta("ecori", "CCGAATTCAAACCCGGGTTTGAATTCGG");
    test::OnModalDialog<RestrictionCloningDialog> dialog([&](RestrictionCloningDialog& d) {
        // EcoRI ends ligate either way round: both products are offered.
        ASSERT_TRUE(d.insertPicker()->addFile(twoEcoRI));
        // Boxes 0 and 1 choose the vector's enzymes and 2 and 3 the insert's, as the BamHI message
        // about ins shows.
        d.enzymeBox(0)->setCurrentText("EcoRI");
        d.enzymeBox(2)->setCurrentText("EcoRI");
        d.runButton()->click();
        ASSERT_EQ(d.productList()->count(), 2);
        EXPECT_TRUE(d.productList()->item(0)->text().endsWith("forward (both orientations "
                                                              "ligate)"));
        EXPECT_TRUE(d.productList()->item(1)->text().endsWith("reverse (both orientations "
                                                              "ligate)"));

        // The runs that follow use the newly added file, named ins.
        ASSERT_TRUE(d.insertPicker()->addFile(insert));
        d.enzymeBox(0)->setCurrentText("EcoRI");
        d.enzymeBox(1)->setCurrentText("HindIII");
        d.enzymeBox(2)->setCurrentText("EcoRI");
        d.enzymeBox(3)->setCurrentText("BamHI");
        d.runButton()->click();
        EXPECT_EQ(d.reportLabel()->text(), "No product: BamHI does not cut ins");
        // With EcoRI and HindIII on both pieces the two different ends allow one orientation only,
        // and the joined EcoRI ends rebuild that site.
        d.enzymeBox(3)->setCurrentText("HindIII");
        d.runButton()->click();
        ASSERT_EQ(d.productList()->count(), 1);
        EXPECT_EQ(d.productList()->item(0)->text(),
                  "2661 bp: vector piece 2639 bp, insert piece 30 bp, forward (the only "
                  "orientation the ends allow)");
        EXPECT_TRUE(d.reportLabel()->text().contains("EcoRI site recreated"));
        d.openButton()->click();
    });
    // The ligated product opens as a circular second document.
    cloning::runRestrictionCloning(manager, puc19, enzymes, nullptr);
    ASSERT_TRUE(dialog.shown());
    ASSERT_EQ(manager.documents().size(), 2u);
    EXPECT_EQ(opened().title(), "pUC19 with ins");
    EXPECT_EQ(opened().plasmid().length, 2661);
    EXPECT_FALSE(opened().plasmid().linear);
}

TEST_F(CloningDialogsTest, AssemblyJoinsFragmentsFromFilesTurningRoundAReversedOne) {
    // The three 20-base overlaps chain A to B, B to C and C back to A, closing a circle.
    const std::string overlap1 = "GGATCACAGTCTACACTGCT";
    const std::string overlap2 = "GAGGGTGCTTCAGAGTATGT";
    const std::string overlap3 = "CGTCAATACGGTTCAATGCC";
    const QString a = writeFasta("A", overlap3 + "CACTCCAACCCCGGCCCCTGAGTCCGAGGA" + overlap1);
    const QString b =
        writeFasta("B", reverseComplement(overlap1 + "ATACCACTGGGTAGGATACGGCGGAGGGCA" + overlap2));
    const QString c = writeFasta("C", overlap2 + "CTACTGCATGCTCTTGTGGTTCATCTGCAT" + overlap3);
    test::OnModalDialog<AssemblyDialog> dialog([&](AssemblyDialog& d) {
        for (const QString& path : {a, b, c})
            ASSERT_TRUE(d.addFragmentFile(path));
        d.runButton()->click();
        ASSERT_EQ(d.productList()->count(), 1);
        // Each fragment is 70 bases and shares 20 with the next, so the circle is 3 × 50 = 150
        // bases.
        EXPECT_EQ(d.productList()->item(0)->text(), "150 bp, circular: A + B (reversed) + C");
        EXPECT_EQ(d.reportLabel()->text(), "Turned round (joined by the reverse complement): B.");
        d.openButton()->click();
    });
    cloning::runCloningCommand(kCmAssembly, manager, puc19, nullptr);
    ASSERT_TRUE(dialog.shown());
    ASSERT_EQ(manager.documents().size(), 2u);
    EXPECT_EQ(opened().title(), "A-B-C");
    EXPECT_EQ(opened().plasmid().length, 150);
}

TEST_F(CloningDialogsTest, MeltingTemperatureFollowsThePrimerAndTheConditions) {
    MeltingTemperatureDialog dialog;
    // Default conditions: 50 of sodium, 1.5 of magnesium, 0.6 of dNTP and 250 of primer, in the
    // dialog's units.
    EXPECT_EQ(dialog.sodiumBox()->value(), 50.0);
    EXPECT_EQ(dialog.magnesiumBox()->value(), 1.5);
    EXPECT_EQ(dialog.dntpBox()->value(), 0.6);
    EXPECT_EQ(dialog.primerConcentrationBox()->value(), 250.0);
    QTest::keyClicks(dialog.primerEdit(), "GTAAAACGACGGCCAGT");
    // The labels follow the typed primer; 9 of its 17 bases are G or C, which gives 52.9 %.
    EXPECT_EQ(dialog.tmLabel()->text(), "58.7 °C");
    EXPECT_EQ(dialog.gcLabel()->text(), "52.9 %");
    EXPECT_EQ(dialog.lengthLabel()->text(), "17 bases");
    EXPECT_EQ(dialog.warningsLabel()->text(), "none");
    dialog.magnesiumBox()->setValue(0.0);
    dialog.sodiumBox()->setValue(0.0);
    // With no sodium and no magnesium the label shows no temperature.
    EXPECT_FALSE(dialog.tmLabel()->text().endsWith("°C")) << dialog.tmLabel()->text().toStdString();
}

TEST_F(CloningDialogsTest, TheDigestViewRunsItsFragmentsOnAGelBesideALadder) {
    // Markers for an EcoRI and a HindIII site are added by hand, so the digest has two cuts.
    for (const auto& [name, cut] : {std::pair{"EcoRI", 397}, std::pair{"HindIII", 448}}) {
        auto marker = std::make_unique<MarkerObject>(StyleText(name), cut);
        marker->automatic = true;
        marker->sitePosition = cut - 1;
        marker->siteLength = 6;
        ASSERT_NE(puc19->addObject(std::move(marker)), nullptr);
    }
    DigestView view(*puc19);
    view.resize(700, 400);
    view.show();
    // Processing events lets the view lay itself out before the gel is read.
    QApplication::processEvents();
    const GelLayout gel = view.gelPanel()->layout();
    // Lane 0 is the ladder and lane 1 the digest.
    ASSERT_EQ(gel.lanes.size(), 2u);
    ASSERT_EQ(gel.lanes[1].bands.size(), 2u);
    // The cuts at 397 and 448 leave 51 bases between them and 2635 round the rest of the 2686-base
    // circle.
    EXPECT_EQ(gel.lanes[1].bands[0].sizes, std::vector<std::int32_t>{2635});
    EXPECT_EQ(gel.lanes[1].bands[1].sizes, std::vector<std::int32_t>{51});
    EXPECT_GT(view.gelPanel()->width(), 0);
    EXPECT_TRUE(view.gelPanel()->isVisible());
    const std::size_t kbBands = gel.lanes[0].bands.size();
    // Index 1 switches the ladder, which changes the band count of lane 0.
    view.gelPanel()->ladderBox()->setCurrentIndex(1);
    EXPECT_NE(view.gelPanel()->layout().lanes[0].bands.size(), kbBands) << "the 100 bp ladder";
}

} // namespace
} // namespace orbicle
