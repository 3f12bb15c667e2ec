// File > Export Sequence...: the open plasmid written as GenBank, FASTA or EMBL, the format
// chosen by the name typed or the filter, and what is written read back.
#include "core/import/genbank_reader.h"
#include "core/model/arc_object.h"
#include "gui/app/plasmid_document.h"
#include "gui/import/export_sequence_command.h"
#include "modal_dialog_driver.h"
#include "recording_prompts.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

/// Answers the save dialog with a filter (1-based) and a file name.
auto chooseFile(int filterIndex, QString path) {
    return [filterIndex, path](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Export Sequence");
        dialog.selectNameFilter(dialog.nameFilters().value(filterIndex - 1));
        dialog.selectFile(path);
        static_cast<QDialog&>(dialog).accept();
    };
}

/// A circular plasmid of 120 bases with one CDS read from a file and one arc of the user's.
class ExportSequenceCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto data = std::make_unique<SequenceData>();
        data->bases = std::string(60, 'a') + std::string(60, 'c');
        Feature cds;
        cds.key = 9; // CDS
        cds.positions = {10, 39};
        cds.count = 2;
        cds.complement = 1;
        cds.gene = "bla";
        cds.qualifiers = {{"gene", "bla", true}};
        data->features = {cds};
        document.plasmid().setSequence(std::move(data), false);
        document.plasmid().offerArc(std::make_unique<ArcObject>(StyleText("mine"), 70, 11));
        document.setModified(false);
    }
    QString path(const char* name) const { return QDir(dir.path()).filePath(name); }
    QByteArray contents(const QString& file) const {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    test::RecordingPrompts prompts;
    PlasmidDocument document;
};

TEST_F(ExportSequenceCommandTest, TheTypedExtensionOrTheFilterChoosesTheFormat) {
    struct Case {
        int filter;
        const char* typed;
        const char* written;
        const char* start;
    };
    const Case cases[] = {
        {1, "bare", "bare.gb", "LOCUS"},          // no extension: the filter's
        {1, "typed.fasta", "typed.fasta", ">"},   // the typed extension wins over the filter
        {3, "entry.embl", "entry.embl", "ID   "}, //
        {2, "notes.txt", "notes.txt.fa", ">"},    // another extension: the filter's added
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        test::OnModalDialog<QFileDialog> file(chooseFile(c.filter, path(c.typed)));
        runExportSequenceCommand(document, nullptr);
        EXPECT_TRUE(file.shown());
        EXPECT_TRUE(contents(path(c.written)).startsWith(c.start));
    }
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join('|').toStdString();
    EXPECT_FALSE(document.isModified()) << "exporting does not change the plasmid";
}

TEST_F(ExportSequenceCommandTest, GenBankReadsBackWithTheFeaturesAndTheUsersArc) {
    test::OnModalDialog<QFileDialog> file(chooseFile(1, path("out.gb")));
    runExportSequenceCommand(document, nullptr);
    SequenceData read;
    ASSERT_TRUE(readGenBank(read, path("out.gb").toStdString()));
    EXPECT_EQ(read.bases, document.plasmid().sequence->bases);
    ASSERT_EQ(read.features.size(), 2u);
    EXPECT_EQ(read.features[0].locationText, "complement(10..39)");
    EXPECT_EQ(read.features[0].gene, "bla");
    EXPECT_EQ(read.features[1].locationText, "70..80");
    EXPECT_EQ(read.features[1].label, "mine");
    EXPECT_NE(contents(path("out.gb")).indexOf(" circular "), -1);
}

TEST_F(ExportSequenceCommandTest, APlasmidWithoutSequenceIsRefusedWithAMessage) {
    PlasmidDocument blank;
    blank.plasmid().initBlank("pBlank", 3000, false);
    runExportSequenceCommand(blank, nullptr); // no dialog is shown: none is answered
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages.front(), "This plasmid has no sequence to export.");
}

} // namespace
} // namespace orbicle
