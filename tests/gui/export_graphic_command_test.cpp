/*
 * Tests the export-graphic command by answering its save dialog and image-size dialog with
 * handlers that are installed before runExportGraphicCommand runs. The tests check which format
 * each filter or typed extension writes, the size ranges and their defaults, cancelling, a file
 * that cannot be created, and replacing an existing corrected name. Each fixture test shares a
 * fresh temporary folder, a RecordingPrompts that collects messages, questions and captions, and a
 * blank plasmid with one marker that is marked unmodified. A last test checks the command's wiring
 * in a frame.
 */
#include "core/model/marker_object.h"
#include "gui/app/command_ids.h"
#include "gui/app/command_table.h"
#include "gui/app/document_manager.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/plasmid_frame.h"
#include "gui/controls/number_edit.h"
#include "gui/map/export_graphic_command.h"
#include "gui/map/image_size_dialog.h"
#include "modal_dialog_driver.h"
#include "recording_prompts.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

// Selects all and deletes before typing, so the text replaces the edit's starting value instead of
// adding to it: typing "200" over "640" gives "200", not "640200".
void typeInto(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

/// Answers the save dialog with a filter (1-based, as the command counts) and a file name.
auto chooseFile(int filterIndex, QString path) {
    // filterIndex is 1-based, so 1 picks nameFilters()[0]; an index out of range gives an empty
    // filter string from value().
    return [filterIndex, path](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Export Graphic File");
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        const QString filter = dialog.nameFilters().value(filterIndex - 1);
        dialog.selectNameFilter(filter);
        emit dialog.filterSelected(filter); // as the user's choice of the filter does
        dialog.selectFile(path);
        static_cast<QDialog&>(dialog).accept(); // the file dialog checks the name first
    };
}

/// Confirms the image-size dialog with the size typed.
auto chooseSize(const char* width, const char* height) {
    // Captures the two C string pointers by value; every caller passes string literals, which
    // outlive the dialog.
    return [=](ImageSizeDialog& dialog) {
        typeInto(dialog.widthEdit(), QString::fromLatin1(width));
        typeInto(dialog.heightEdit(), QString::fromLatin1(height));
        test::clickButton(dialog, QDialogButtonBox::Ok);
    };
}

// Members are destroyed in reverse order, so the document and the prompt recorder go before the
// temporary folder and its files are removed.
class ExportGraphicCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A blank plasmid of 3000 bases is given one marker at 400, then marked unmodified so
        // tests can check that an export leaves it unmodified.
        document.plasmid().initBlank("pExport", 3000, false);
        document.addObject(std::make_unique<MarkerObject>(StyleText("EcoRI"), 400));
        document.setModified(false);
    }
    QString path(const char* name) const { return QDir(dir.path()).filePath(name); }
    // Returns an empty array when the file cannot be opened, so a missing output fails the isEmpty
    // or startsWith checks.
    QByteArray contents(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Reads an unsigned 16-bit little-endian value; the shift binds tighter than the OR, so bytes
    // 0xC8, 0x00 give 200.
    static int u16At(const QByteArray& bytes, int offset) {
        return quint8(bytes[offset]) | quint8(bytes[offset + 1]) << 8;
    }

    QTemporaryDir dir;
    test::RecordingPrompts prompts;
    PlasmidDocument document;
};

// chooseFile picks filters by this order: 1 GIF, 2 PCX, 3 TIFF, 4 WMF, 5 PNG, 6 SVG, 7 PDF.
TEST_F(ExportGraphicCommandTest, FiltersAreTheFourClassicFormatsThenThePictures) {
    EXPECT_EQ(exportFileFilters(),
              (QStringList{"Compuserve GIF file (*.GIF)", "PCX file (*.PCX)", "TIFF file (*.TIF)",
                           "Windows Metafile (*.WMF)", "PNG picture (*.png)", "SVG drawing (*.svg)",
                           "PDF document (*.pdf)"}));
}

TEST_F(ExportGraphicCommandTest, EachFilterWritesItsFormat) {
    struct Case {
        int filter;
        const char* typed;
        const char* written;
        QByteArray magic;
    };
    const Case cases[] = {
        {1, "bare", "bare.GIF", "GIF89a"}, // a name without extension takes the filter's
        {2, "map.pcx", "map.pcx", QByteArray("\x0a\x05\x01\x08", 4)},
        {3, "map.tif", "map.tif", QByteArray("II\x2a\x00", 4)},
        {4, "map.wmf", "map.wmf", QByteArray("\xd7\xcd\xc6\x9a", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Both handlers live only for one loop pass, so each case gets its own answers and its own
        // shown() flags.
        test::OnModalDialog<QFileDialog> file(chooseFile(c.filter, path(c.typed)));
        test::OnModalDialog<ImageSizeDialog> size(chooseSize("200", "150"));
        runExportGraphicCommand(document, nullptr);

        EXPECT_TRUE(file.shown());
        // Only the WMF case, filter 4, expects no size dialog.
        EXPECT_EQ(size.shown(), c.filter != 4) << "only bitmaps ask for a size";
        const QByteArray bytes = contents(path(c.written));
        ASSERT_FALSE(bytes.isEmpty());
        EXPECT_TRUE(bytes.startsWith(c.magic));
        // The GIF header holds the typed 200 by 150 at offsets 6 and 8. The PCX header holds the
        // largest coordinates at 8 and 10, one less than the size: 200 - 1 = 199.
        if (c.filter == 1) {
            EXPECT_EQ(u16At(bytes, 6), 200);
            EXPECT_EQ(u16At(bytes, 8), 150);
        }
        if (c.filter == 2) {
            EXPECT_EQ(u16At(bytes, 8), 199) << "x max";
            EXPECT_EQ(u16At(bytes, 10), 149) << "y max";
        }
    }
    // Joins any recorded messages so a failure shows which prompt appeared.
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
    EXPECT_FALSE(document.isModified()) << "exporting does not change the plasmid";
}

// Sizes of 3000 by 2000 pass here, beyond the 1024 by 768 limit that the classic bitmaps enforce.
TEST_F(ExportGraphicCommandTest, PicturesAreWrittenLargerThanTheClassicBitmapsAllow) {
    struct Case {
        int filter;
        const char* typed;
        const char* written;
        QByteArray magic;
    };
    const Case cases[] = {
        {5, "big", "big.png", "\x89PNG"},
        {1, "drawing.svg", "drawing.svg", "<?xml"}, // the typed extension wins over the filter
        {7, "page", "page.pdf", "%PDF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        QString startWidth;
        test::OnModalDialog<QFileDialog> file(chooseFile(c.filter, path(c.typed)));
        // Records the width the dialog starts with before typing the new size; these formats start
        // at 1200, where GIF starts at 640.
        test::OnModalDialog<ImageSizeDialog> size([&](ImageSizeDialog& dialog) {
            startWidth = dialog.widthEdit()->text();
            chooseSize("3000", "2000")(dialog);
        });
        runExportGraphicCommand(document, nullptr);
        EXPECT_EQ(startWidth, "1200");
        EXPECT_TRUE(contents(path(c.written)).startsWith(c.magic));
    }
    // Only the PNG is decoded to confirm the full 3000 by 2000 size.
    EXPECT_EQ(QImage(path("big.png")).size(), QSize(3000, 2000));
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
}

TEST_F(ExportGraphicCommandTest, ImageSizeStartsAtDefaultAndRefusesOutOfRange) {
    QStringList shown;
    QString initialWidth;
    QString initialHeight;
    test::OnModalDialog<QFileDialog> file(chooseFile(1, path("map.gif")));
    // Four attempts each put one value out of range (width 1025 or 99, height 769 or 99). After
    // each OK the dialog must stay open and add one range message.
    test::OnModalDialog<ImageSizeDialog> size([&](ImageSizeDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select Image Size");
        EXPECT_EQ(dialog.widthEdit()->objectName(), "812");
        EXPECT_EQ(dialog.heightEdit()->objectName(), "813");
        initialWidth = dialog.widthEdit()->text();
        initialHeight = dialog.heightEdit()->text();
        for (auto [w, h] : {std::pair{"1025", "480"}, std::pair{"99", "480"},
                            std::pair{"640", "769"}, std::pair{"640", "99"}}) {
            typeInto(dialog.widthEdit(), QString::fromLatin1(w));
            typeInto(dialog.heightEdit(), QString::fromLatin1(h));
            test::clickButton(dialog, QDialogButtonBox::Ok);
            EXPECT_TRUE(dialog.isVisible()) << w << "x" << h;
        }
        // Copies the messages before cancelling, so only the four range messages are compared.
        shown = prompts.messages;
        test::clickButton(dialog, QDialogButtonBox::Cancel);
    });
    runExportGraphicCommand(document, nullptr);

    ASSERT_TRUE(size.shown());
    EXPECT_EQ(initialWidth, "640");
    EXPECT_EQ(initialHeight, "480");
    EXPECT_EQ(shown, (QStringList{"Value is not in the range 100 to 1024.",
                                  "Value is not in the range 100 to 1024.",
                                  "Value is not in the range 100 to 768.",
                                  "Value is not in the range 100 to 768."}));
    // Cancelling the size dialog after a name was chosen still leaves no file.
    EXPECT_FALSE(QFile::exists(path("map.gif"))) << "cancelling the size writes nothing";
}

TEST_F(ExportGraphicCommandTest, CancelledSaveDialogDoesNothing) {
    // The size handler is installed only to show that the size dialog never opens once the save
    // dialog is rejected.
    test::OnModalDialog<QFileDialog> file([](QFileDialog& dialog) { dialog.reject(); });
    test::OnModalDialog<ImageSizeDialog> size([](ImageSizeDialog& dialog) { dialog.reject(); });
    runExportGraphicCommand(document, nullptr);
    EXPECT_TRUE(file.shown());
    EXPECT_FALSE(size.shown());
    EXPECT_TRUE(prompts.messages.isEmpty());
    // An empty temporary folder shows that nothing was written.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(ExportGraphicCommandTest, FileThatCannotBeCreatedShowsTheErrorMessage) {
    // The folder chosen goes away while the size is asked.
    QDir(dir.path()).mkdir("gone");
    const QString target = path("gone/map.gif");
    test::OnModalDialog<QFileDialog> file(chooseFile(1, target));
    test::OnModalDialog<ImageSizeDialog> size([&](ImageSizeDialog& dialog) {
        // The folder is removed while the size dialog is open, so the chosen path is valid when
        // picked but fails when written. The message then carries the path and the system's
        // reason.
        QDir(path("gone")).removeRecursively();
        test::clickButton(dialog, QDialogButtonBox::Ok);
    });
    runExportGraphicCommand(document, nullptr);

    ASSERT_TRUE(size.shown());
    EXPECT_EQ(prompts.messages, QStringList{"An error occurred while creating the file.\n\n" +
                                            target + ": No such file or directory"});
    EXPECT_EQ(prompts.captions, QStringList{"Error"});
    EXPECT_FALSE(QFile::exists(target));
}

// A known export extension chooses the format whatever filter is picked, even across kinds:
// "z.pcx" under the WMF filter writes a PCX. Any other extension keeps its text and gets the
// filter's extension added.
TEST_F(ExportGraphicCommandTest, TheTypedExtensionDecidesOrTheFilterExtensionIsAdded) {
    struct Case {
        int filter;
        const char* typed;
        const char* written;
        QByteArray magic;
    };
    const Case cases[] = {
        {1, "x.tif", "x.tif", QByteArray("II\x2a\x00", 4)}, // GIF chosen, TIFF named
        {3, "y.Gif", "y.Gif", "GIF89a"},
        {4, "z.pcx", "z.pcx", QByteArray("\x0a\x05\x01\x08", 4)},
        {1, "map.txt", "map.txt.GIF", "GIF89a"}, // not an export extension: the filter's is added
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        test::OnModalDialog<QFileDialog> file(chooseFile(c.filter, path(c.typed)));
        test::OnModalDialog<ImageSizeDialog> size(chooseSize("120", "100"));
        runExportGraphicCommand(document, nullptr);
        EXPECT_TRUE(contents(path(c.written)).startsWith(c.magic));
    }
    // The GIF goes only to the corrected name, never to "map.txt".
    EXPECT_FALSE(QFile::exists(path("map.txt"))) << "no GIF written under another name";
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
}

// A file holding "keep" already sits at the corrected name. Typing "map.txt" under the GIF filter
// leads to "map.txt.GIF", so the command asks before replacing it. No ends the run before the size
// dialog and leaves the file alone; Yes goes on and writes a GIF.
TEST_F(ExportGraphicCommandTest, ACorrectedNameThatExistsIsReplacedOnlyWhenTheUserSaysSo) {
    QFile existing(path("map.txt.GIF"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep");
    existing.close();
    for (auto answer : {test::RecordingPrompts::Answer::No, test::RecordingPrompts::Answer::Yes}) {
        // One queued answer is used for each run, and each run records the question again, so two
        // questions are expected.
        prompts.answers = {answer};
        test::OnModalDialog<QFileDialog> file(chooseFile(1, path("map.txt")));
        test::OnModalDialog<ImageSizeDialog> size(chooseSize("120", "100"));
        runExportGraphicCommand(document, nullptr);
        const bool replaced = answer == test::RecordingPrompts::Answer::Yes;
        EXPECT_EQ(size.shown(), replaced);
        EXPECT_EQ(contents(path("map.txt.GIF")).startsWith("GIF89a"), replaced);
    }
    EXPECT_EQ(prompts.questions,
              QStringList(2, "map.txt.GIF already exists.\nDo you want to replace it?"));
}

// Shows that the frame disables the command with no document open, enables it once a new plasmid
// exists, and runs it through the frame.
TEST(ExportGraphicFrameTest, FrameOffersTheCommandForAnOpenPlasmid) {
    test::RecordingPrompts prompts;
    DocumentManager manager;
    PlasmidFrame frame(manager);
    frame.show();
    EXPECT_EQ(commandHint(kCmExportGraphic), "Export this Plasmid as a Graphic File");
    EXPECT_EQ(frame.action(kCmExportGraphic)->text(), "&Export Graphic File...");
    EXPECT_FALSE(frame.commandEnabled(kCmExportGraphic));

    frame.runCommand(kCmFileNew);
    ASSERT_EQ(manager.documents().size(), 1u);
    PlasmidDocument* document = manager.documents().front();
    document->plasmid().initBlank("pFrame", 2000, false);
    EXPECT_TRUE(frame.commandEnabled(kCmExportGraphic));

    QTemporaryDir dir;
    const QString out = QDir(dir.path()).filePath("frame.wmf");
    // The WMF filter needs no size dialog, so only the save dialog is answered.
    test::OnModalDialog<QFileDialog> file(chooseFile(4, out));
    frame.runCommand(kCmExportGraphic);
    EXPECT_TRUE(QFile(out).size() > 22) << "header and records";

    document->setModified(false);
    frame.mdiArea()->closeAllSubWindows();
    QApplication::processEvents();
}

} // namespace
} // namespace orbicle
