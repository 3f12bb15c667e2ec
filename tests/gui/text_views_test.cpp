/*
 * Exercises the digest, sequence-listing and outline views, the one-page map printout and the
 * frame's view and print commands, on documents built by fillDocument or read from GenBank files.
 * Printing goes to a PdfPrinter, and pdfPageCount reads its PDF back so the page count can be
 * compared with what printTo returns. PrintCommandTest and OutlineViewTest set static hooks for
 * the printer, the dialogs, the enzyme source and the site labeller, and clear them in TearDown
 * because those hooks outlive one test. OutlineViewTest also swaps the context-menu presenter for
 * one that records action texts instead of showing a menu.
 */
#include "core/import/genbank_reader.h"
#include "core/import/outline_tree.h"
#include "core/model/arc_object.h"
#include "gui/analysis/digest_view.h"
#include "gui/analysis/sequence_listing_view.h"
#include "gui/app/command_ids.h"
#include "gui/app/document_manager.h"
#include "gui/app/page_area.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/plasmid_frame.h"
#include "gui/import/outline_view.h"
#include "gui/map/map_view.h"
#include "gui/map/plasmid_printout.h"
#include "gui/map/print_commands.h"
#include "recording_prompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

/// Pages in a PDF written by Qt: one "/Type /Page" object per page.
int pdfPageCount(const QString& path) {
    QFile file(path);
    // An unreadable file gives -1, which no expected page count matches, so a missing PDF fails
    // the comparison instead of passing as zero pages.
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray data = file.readAll();
    // Each page object is matched together with the byte after its type name (newline, carriage
    // return, space or slash), so the page-tree node typed /Pages is not counted.
    return int(data.count("/Type /Page\n") + data.count("/Type /Page\r") +
               data.count("/Type /Page ") + data.count("/Type /Page/"));
}

/// A document holding a sequence of `length` bases with EcoRI-like sites at the cuts given.
void fillDocument(PlasmidDocument& document, int length, const std::vector<int>& cuts,
                  bool linear = false) {
    auto sequence = std::make_unique<SequenceData>();
    sequence->definition = "pTest";
    // The bases repeat ACGT, e.g. length 4000 gives 1000 copies; the sites exist only as the
    // markers added below, not in the bases.
    for (int i = 0; i < length; ++i)
        sequence->bases += "ACGT"[i % 4];
    document.plasmid().setSequence(std::move(sequence), linear);
    for (int cut : cuts) {
        // Each cut gets a marker flagged automatic, with a six-base site starting one base before
        // the cut; the digest view splits the sequence at these markers, as the fragment sizes in
        // the first test show.
        auto marker = std::make_unique<MarkerObject>(StyleText("EcoRI"), cut);
        marker->automatic = true;
        marker->sitePosition = cut - 1;
        marker->siteLength = 6;
        document.plasmid().appendStored(std::move(marker));
    }
    // Sent once after all markers are stored, so views already attached, such as the frame's map
    // in PrintCommandTest, hear of the new sequence and sites.
    document.notifyPlasmidChanged(false);
}

// Owns a temporary directory and a high-resolution PDF printer that writes out.pdf inside it, on
// Letter paper with half-inch margins; each print overwrites that file. dir is declared before
// printer, so it exists when the constructor body calls path(), and it is destroyed after the
// printer.
class PdfPrinter {
  public:
    PdfPrinter() : printer(QPrinter::HighResolution) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path());
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageMargins(QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch);
    }
    QString path() const { return QDir(dir.path()).filePath("out.pdf"); }

    QTemporaryDir dir;
    QPrinter printer;
};

TEST(DigestViewTest, ListsFragmentsScrollsAndFollowsTheMap) {
    PlasmidDocument document;
    // Cuts at 100 and 1100 on a circle of 4000 give 1100 - 100 = 1000 and 4000 - 1000 = 3000, in
    // that order.
    fillDocument(document, 4000, {100, 1100});
    DigestView view(document);
    view.resize(400, 200);
    view.show();
    EXPECT_EQ(view.captionSuffix(), " - Digest View");
    ASSERT_EQ(view.itemCount(), 2);
    EXPECT_EQ(view.fragments()[0].size, 1000);
    EXPECT_EQ(view.fragments()[1].size, 3000);
    // Three lines per fragment plus four: 3 * 2 + 4 = 10 for two fragments.
    EXPECT_EQ(view.verticalRange(), 3 * 2 + 4);
    EXPECT_EQ(view.horizontalRange(), view.textWidth() / view.regularCharWidth());
    // Integer division throughout: a bold width of 9 gives 18 / 3 / 4 = 1 and a width of 12 gives
    // 2; the max keeps the offset at least 1 for narrow fonts.
    EXPECT_EQ(view.cutOffset(), std::max(1, view.boldCharWidth() * 2 / 3 / 4));

    // Adding a site marker through the document cuts once more.
    auto marker = std::make_unique<MarkerObject>(StyleText("HindIII"), 2000);
    marker->automatic = true;
    marker->sitePosition = 1999;
    marker->siteLength = 6;
    // addObject returns the stored object, and the count rises to three straight away, so the
    // document updates the view without an explicit notification here.
    ObjectBase* added = document.addObject(std::move(marker));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(view.itemCount(), 3);

    // Deleting markers rebuilds too, so no fragment refers to a deleted marker.
    document.selectObject(added, true);
    document.deleteSelected();
    EXPECT_EQ(view.itemCount(), 2);
    for (const auto& fragment : view.fragments())
        EXPECT_NE(fragment.leftMarker, added);
    view.grab(); // paints without touching freed objects
}

TEST(SequenceViewTest, BlocksScrollAndPrintOnSeveralPages) {
    PlasmidDocument document;
    // Ten thousand bases with one site give 201 blocks, each four lines high, plus four lines: 4 *
    // 201 + 4 = 808.
    fillDocument(document, 10000, {500});
    SequenceListingView view(document);
    view.resize(400, 300);
    view.show();
    EXPECT_EQ(view.captionSuffix(), " - Sequence View");
    EXPECT_EQ(view.itemCount(), 201);
    EXPECT_EQ(view.verticalRange(), 4 * 201 + 4);
    EXPECT_EQ(view.horizontalRange(), view.textWidth() / view.cellWidth());
    // Scrolling to the maximum before grab makes the paint cover the last blocks.
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    view.grab();

    PdfPrinter pdf;
    // printTo returns the number of pages it produced; a listing this long needs more than one,
    // and the PDF must hold exactly that many page objects.
    const int pages = view.printTo(pdf.printer);
    EXPECT_GT(pages, 1);
    EXPECT_EQ(pdfPageCount(pdf.path()), pages);
    EXPECT_FALSE(view.isPrinting());
}

TEST(SequenceViewTest, CodingSequencesGiveEveryBlockALineForTheirResidues) {
    auto record = std::make_unique<SequenceData>();
    ASSERT_TRUE(readGenBank(*record, ORBICLE_TEST_DATA "/sequences/genbank/pUC19.gb"));
    PlasmidDocument document;
    document.plasmid().setSequence(std::move(record), false);
    SequenceListingView view(document);
    view.resize(400, 300);
    view.show();
    // pUC19 gives 54 blocks of five lines each, one line more than the featureless sequence above,
    // hence 5 * 54 + 4 = 274.
    EXPECT_EQ(view.itemCount(), 54);
    EXPECT_EQ(view.verticalRange(), 5 * 54 + 4);
    view.grab();
}

TEST(ReportViewTest, AViewWithNothingToListPrintsNoPage) {
    PlasmidDocument document;
    document.initBlank("pEmpty", 3000, false); // no sequence: the digest lists nothing
    DigestView view(document);
    EXPECT_EQ(view.itemCount(), 0);
    PdfPrinter pdf;
    // With no items, printTo writes no page and returns 0.
    EXPECT_EQ(view.printTo(pdf.printer), 0);
}

TEST(PlasmidPrintoutTest, MapPrintsOnOnePageCentredWithItsBox) {
    PlasmidDocument document;
    fillDocument(document, 4000, {100});
    // With the box option on, the printout draws a box whose left and right edges are the
    // outermost dark pixels found below.
    document.plasmid().options.boxPrintout = true;
    PdfPrinter pdf;
    const PlasmidPrintout printout("pTest", document);
    EXPECT_EQ(printout.printTo(pdf.printer), 1);
    EXPECT_EQ(pdfPageCount(pdf.path()), 1);

    // At 144 dots per inch on a page of 8 x 10 inches, the box is centred on the page.
    QImage page(8 * 144, 10 * 144, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    // paintPage draws straight into a 1152 by 1440 image at 144 dots per inch each way, so
    // positions can be checked without a printer.
    printout.paintPage(painter, page.size(), 144, 144);
    painter.end();
    int left = page.width(), right = -1;
    // Only the middle row, y = 720, is scanned; a pixel with a gray value under 64 counts as
    // drawn.
    const int y = page.height() / 2;
    for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, y)) < 64) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    // right stays -1 only if nothing dark was found, which would make the centring check
    // meaningless.
    ASSERT_GE(right, 0);
    // Centred means equal margins, so left + right must equal the width within 4 pixels, e.g.
    // edges at 100 and 1051 sum to 1151 against 1152.
    EXPECT_NEAR(left + right, page.width(), 4);
}

// Gives each test a frame over a fresh DocumentManager whose printing goes to the PDF printer. The
// print dialog hook counts its calls and accepts without showing anything.
class PrintCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        frame = std::make_unique<PlasmidFrame>(manager);
        frame->show();
        PrintCommands::setPrinter(&pdf.printer);
        PrintCommands::setPrintDialog([this](QPrinter&, QWidget*) {
            ++dialogs;
            return true;
        });
    }
    // The static printer and dialog hooks are reset so later tests see the defaults. Modified
    // flags are cleared before the sub-windows close, and pending events are processed before the
    // frame is destroyed.
    void TearDown() override {
        PrintCommands::resetPrinter();
        PrintCommands::setPrintDialog(nullptr);
        PrintCommands::setSetupDialog(nullptr);
        for (PlasmidDocument* document : manager.documents())
            document->setModified(false);
        frame->mdiArea()->closeAllSubWindows();
        QApplication::processEvents();
        frame.reset();
    }
    QStringList windowTitles() const {
        QStringList titles;
        for (QMdiSubWindow* sub : frame->mdiArea()->subWindowList())
            titles.append(sub->windowTitle());
        return titles;
    }

    // Records the message boxes that commands raise, as lists of messages and captions.
    test::RecordingPrompts prompts;
    PdfPrinter pdf;
    DocumentManager manager;
    std::unique_ptr<PlasmidFrame> frame;
    int dialogs = 0;
};

TEST_F(PrintCommandTest, ViewCommandsOpenTheViewsOfTheDocument) {
    frame->runCommand(kCmFileNew);
    PlasmidDocument* document = frame->activeDocument();
    ASSERT_NE(document, nullptr);
    fillDocument(*document, 1000, {100});
    // Each view command must be enabled while a document is active, and each opens one more
    // window; the drawing command opens a second map view, so five views end up attached, counting
    // the one File New opened.
    for (int id : {kCmViewSequence, kCmViewDigest, kCmViewOutline, kCmViewDrawing}) {
        EXPECT_TRUE(frame->commandEnabled(id)) << id;
        frame->runCommand(id);
    }
    EXPECT_EQ(windowTitles(), (QStringList{"Untitled - Map View", "Untitled - Sequence View",
                                           "Untitled - Digest View", "Untitled - Outline View",
                                           "Untitled - Map View"}));
    EXPECT_EQ(document->views().size(), 5u);
}

TEST_F(PrintCommandTest, PrintsTheMapOrTheActivePrintableView) {
    frame->runCommand(kCmFileNew);
    PlasmidDocument* document = frame->activeDocument();
    fillDocument(*document, 10000, {100});
    ASSERT_TRUE(frame->commandEnabled(kCmFilePrint));
    frame->runCommand(kCmFilePrint); // the map view does not print itself: the map does
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(pdfPageCount(pdf.path()), 1);

    frame->runCommand(kCmViewSequence);
    // With the sequence view active, printing prints the listing instead and overwrites the same
    // PDF with more than one page.
    frame->runCommand(kCmFilePrint);
    EXPECT_EQ(dialogs, 2);
    EXPECT_GT(pdfPageCount(pdf.path()), 1);
    EXPECT_TRUE(prompts.messages.isEmpty());

    PrintCommands::setPrinter(nullptr);
    // Without a printer the command shows one error prompt instead of printing.
    frame->runCommand(kCmFilePrint);
    EXPECT_EQ(prompts.messages, QStringList{"Printer not available."});
    EXPECT_EQ(prompts.captions, QStringList{"Printing Error"});
}

TEST_F(PrintCommandTest, PrinterSetupGivesEveryMapTheNewPageArea) {
    frame->runCommand(kCmFileNew);
    // The setup hook stands in for the user choosing A3; returning true accepts the change.
    PrintCommands::setSetupDialog([](QPrinter& printer, QWidget*) {
        printer.setPageSize(QPageSize(QPageSize::A3));
        return true;
    });
    ASSERT_TRUE(frame->commandEnabled(kCmFilePrinterSetup));
    frame->runCommand(kCmFilePrinterSetup);
    // The expected area is computed from the printer's printable size in millimetres, read after
    // the setup dialog has changed the paper.
    const Rect expected =
        computePageArea(pdf.printer.pageLayout().paintRect(QPageLayout::Millimeter).size());
    // The arithmetic: 2 * (297 - 25) = 544, and 544 * 7200 / 254 is about 15420.5.
    EXPECT_EQ(expected.width(), mulDivRounded(2 * (297 - 25), 7200, 254))
        << "A3, half-inch margins";
    EXPECT_EQ(currentPageArea(), expected);
    auto* map = dynamic_cast<MapView*>(frame->activeView());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->pageRect(), expected);
    // The page area is global state, so it is set back to the value computed without a printer
    // size before the next test.
    setCurrentPageArea(computePageArea(std::nullopt));
}

class OutlineViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        document.initBlank("pOut", 3000, false);
        document.notifyPlasmidChanged(false);
        view = std::make_unique<OutlineView>(document);
        // Replaces showing the menu: records each action's text, with - for a separator, and
        // returns 0.
        view->setMenuPresenter([this](QMenu& menu, QPoint) {
            menuTexts.clear();
            for (QAction* action : menu.actions())
                menuTexts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            return 0;
        });
    }
    void TearDown() override {
        // The view is destroyed first, then the static hooks that a test may have set are cleared
        // for the next test.
        view.reset();
        OutlineView::setEnzymeSource(nullptr);
        OutlineView::setSiteLabeller(nullptr);
    }
    QStringList rows() const {
        QStringList texts;
        // Walks every item in tree order, parents before their children, and collects the first
        // column.
        for (QTreeWidgetItemIterator it(view.get()); *it; ++it)
            texts.append((*it)->text(0));
        return texts;
    }
    ObjectBase* addMarker(const char* label, int position) {
        // Returns the stored object, or nullptr when nothing was added.
        return document.addObject(std::make_unique<MarkerObject>(StyleText(label), position));
    }

    PlasmidDocument document;
    std::unique_ptr<OutlineView> view;
    QStringList menuTexts;
};

TEST_F(OutlineViewTest, GroupsPatchOnInsertAndDelete) {
    EXPECT_EQ(view->captionSuffix(), " - Outline View");
    const QStringList before = rows();
    EXPECT_EQ(before.first(), "Text Objects");
    EXPECT_TRUE(before.contains("Marker Objects"));
    EXPECT_TRUE(before.contains("Arc Objects"));
    EXPECT_FALSE(before.contains("Restriction Enzymes")) << "no sequence";

    ObjectBase* marker = addMarker("ori", 1200);
    ASSERT_NE(marker, nullptr);
    const QStringList added = rows();
    // Adding a marker inserts exactly one row, directly under the Marker Objects group, showing
    // the marker's description.
    ASSERT_EQ(added.size(), before.size() + 1);
    EXPECT_EQ(added[added.indexOf("Marker Objects") + 1],
              QString::fromStdString(marker->describe()));

    // After an edit the row shows the new description without a rebuild.
    static_cast<MarkerObject*>(marker)->position = 1500;
    // The marker is changed in place, so the document is asked to repaint it and the view gets an
    // ObjectChanged notification by hand.
    document.repaintObject(marker);
    DocumentNotification changed;
    changed.change = DocumentChange::ObjectChanged;
    view->documentNotify(changed);
    EXPECT_TRUE(rows().contains(QString::fromStdString(marker->describe())));

    view->selectNode(view->tree().findObject(marker));
    ASSERT_NE(view->selectedNode(), nullptr);
    bool enabled = false;
    // commandState returns true when the view handles the command, and it sets enabled for a
    // selected object row.
    ASSERT_TRUE(view->commandState(kCmDeleteItem, enabled));
    EXPECT_TRUE(enabled);
    view->handleCommand(kCmDeleteItem);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(document.plasmid().indexOf(marker), -1);
    // Deleting the only marker leaves the root's second group without children.
    EXPECT_FALSE(view->tree().root().children[1]->hasChildren);
}

TEST_F(OutlineViewTest, ContextMenusOfferWhatTheRowAllows) {
    QMenu empty;
    // With false the menu is built as for no row, and it offers only the three add actions.
    view->buildContextMenu(empty, false);
    QStringList texts;
    for (QAction* action : empty.actions())
        texts.append(action->text());
    EXPECT_EQ(texts, (QStringList{"Add &Text", "Add &Marker", "Add &Arc"}));

    // The row of the plasmid's first object is selected; its menu starts with edit and then
    // delete.
    view->selectNode(view->tree().findObject(document.plasmid().objectAt(0)));
    QMenu onObject;
    view->buildContextMenu(onObject, true);
    EXPECT_EQ(onObject.actions().first()->text(), "&Edit Item");
    EXPECT_EQ(onObject.actions()[1]->text(), "&Delete Item");
}

TEST_F(OutlineViewTest, EnzymesWithTheirSitesAndLabelling) {
    auto sequence = std::make_unique<SequenceData>();
    sequence->bases = std::string(3000, 'A');
    sequence->matches.insert({0, 396, 397}, 6);
    document.plasmid().setSequence(std::move(sequence), false);
    std::vector<std::pair<int, const EnzymeMatch*>> labelled;
    // The enzyme source hook supplies the enzymes shown: EcoRI with one site and SmaI with none,
    // as the expected row texts show.
    OutlineView::setEnzymeSource([](PlasmidDocument&) {
        return std::optional<std::vector<OutlineEnzyme>>(
            {{"EcoRI", "G^AATTC", 1, 0}, {"SmaI", "CCC^GGG", 0, 1}});
    });
    // Each labelling call is recorded as an enzyme index and a site; a null site goes with
    // labelling all sites of the enzyme.
    OutlineView::setSiteLabeller(
        [&labelled](PlasmidDocument&, std::int32_t enzyme, const EnzymeMatch* site) {
            labelled.emplace_back(enzyme, site);
        });
    // The notification rebuilds the tree for a plasmid that now has a sequence, so the enzyme
    // group appears.
    document.notifyPlasmidChanged(false);
    const QStringList texts = rows();
    ASSERT_TRUE(texts.contains("Restriction Enzymes"));
    const int group = int(texts.indexOf("Restriction Enzymes"));
    // Enzyme rows read name (site): count, and each site row reads (enzyme) cut position, e.g. 397
    // under EcoRI.
    EXPECT_EQ(texts.mid(group), (QStringList{"Restriction Enzymes", "EcoRI (G^AATTC): 1",
                                             "(EcoRI) 397", "SmaI (CCC^GGG): 0"}));

    const OutlineNode* ecoRI = view->tree().enzymeGroup()->children[0].get();
    view->selectNode(ecoRI);
    QMenu menu;
    view->buildContextMenu(menu, true);
    EXPECT_EQ(menu.actions().first()->text(), "&Label All Sites");
    // Edit on the enzyme row labels all its sites, giving enzyme 0 and a null site; edit on the
    // site row passes that site, whose cut position is 397.
    view->handleCommand(kCmEditItem);
    view->selectNode(ecoRI->children[0].get());
    view->handleCommand(kCmEditItem);
    ASSERT_EQ(labelled.size(), 2u);
    EXPECT_EQ(labelled[0], std::make_pair(0, static_cast<const EnzymeMatch*>(nullptr)));
    EXPECT_EQ(labelled[1].second->cutPosition, 397);
}

} // namespace
} // namespace orbicle
