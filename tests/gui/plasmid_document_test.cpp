/*
 * Drives the document layer directly, with no widgets: saving, reverting, reopening and failed
 * file access, the selection and editing calls, and the notifications sent to attached views.
 * ListeningView attaches itself on construction and detaches on destruction. It records each
 * notification's change kind, any change record's bounds, marker flag and removal count, and the
 * latest page area. Each test builds its document from fillFixture's fixed boxes, so the bounds in
 * its expectations can be computed by hand. Failure messages go to RecordingPrompts, where tests
 * read them back.
 */
#include "core/model/arc_object.h"
#include "core/model/plasmid_file.h"
#include "gui/app/plasmid_document.h"
#include "recording_prompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace orbicle {
namespace {

/// A view that only writes down what it hears.
class ListeningView final : public DocumentView {
  public:
    explicit ListeningView(PlasmidDocument& document) : document_(document) {
        document_.attachView(this);
    }
    ~ListeningView() override { document_.detachView(this); }

    PlasmidDocument& document() const override { return document_; }
    // Every notification appends its change kind. A record is copied only when one is attached, so
    // records can be shorter than changes.
    void documentNotify(const DocumentNotification& n) override {
        changes.push_back(n.change);
        if (n.record != nullptr)
            records.push_back({n.record->oldBounds, n.record->newBounds, n.record->markersMoved,
                               n.record->removed.size()});
        if (n.change == DocumentChange::PageArea)
            page = n.pageArea;
    }
    QWidget* viewWidget() override { return nullptr; }
    QString captionSuffix() const override { return {}; }
    bool handleCommand(int) override { return false; }
    bool commandState(int, bool&) const override { return false; }
    std::vector<MenuLayout> menus() const override { return {}; }

    struct Seen {
        Rect oldBounds;
        Rect newBounds;
        bool markersMoved;
        std::size_t removedCount;
    };
    std::vector<DocumentChange> changes;
    std::vector<Seen> records;
    Rect page;

  private:
    PlasmidDocument& document_;
};

std::unique_ptr<TextObject> textAt(Rect bounds, const char* label) {
    auto text = std::make_unique<TextObject>(StyleText(label));
    text->bounds = bounds;
    return text;
}

std::unique_ptr<MarkerObject> markerAt(Rect bounds, std::int32_t position) {
    auto marker = std::make_unique<MarkerObject>(StyleText("EcoRI"), position);
    marker->bounds = bounds;
    return marker;
}

/// A document holding two texts and a marker, stored without layout so the boxes stay put.
void fillFixture(PlasmidDocument& document) {
    document.plasmid().initBlank("", 5000, false);
    // Clearing after initBlank leaves exactly the three stored objects: title, size text and
    // marker.
    document.plasmid().clear();
    document.plasmid().appendStored(textAt({-1000, -1000, -400, -800}, "pTitle"));
    document.plasmid().appendStored(textAt({-1000, 800, -400, 1000}, "5000 bp"));
    document.plasmid().appendStored(markerAt({500, 500, 900, 700}, 1200));
}

class PlasmidDocumentTest : public ::testing::Test {
  protected:
    QString pathOf(const char* name) const { return QDir(dir.path()).filePath(name); }

    QTemporaryDir dir;
    test::RecordingPrompts prompts;
};

TEST_F(PlasmidDocumentTest, SaveRevertAndReopenKeepEverything) {
    PlasmidDocument document;
    fillFixture(document);
    document.setModified(true);
    ASSERT_TRUE(document.saveAs(pathOf("a.pls")));
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.title(), "a.pls");
    // The serialised form taken right after saving is the reference that revert and reopen must
    // reproduce exactly.
    const std::string saved = writePlasmid(document.plasmid());

    ListeningView view(document);
    document.selectAt({-900, -900}, false);
    ASSERT_TRUE(document.deleteSelected());
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(document.plasmid().objectCount(), 2u);

    // Revert reloads the saved file, restoring the deleted title and clearing the modified flag,
    // and it tells views with a Revert change.
    ASSERT_TRUE(document.revert());
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(document.plasmid().objectCount(), 3u);
    EXPECT_EQ(view.changes.back(), DocumentChange::Revert);
    EXPECT_EQ(writePlasmid(document.plasmid()), saved);

    PlasmidDocument reopened;
    ASSERT_TRUE(reopened.open(pathOf("a.pls")));
    EXPECT_EQ(writePlasmid(reopened.plasmid()), saved);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(PlasmidDocumentTest, SaveOfUnchangedDocumentWritesNothing) {
    PlasmidDocument document;
    document.setPath(pathOf("never.pls"));
    // commit() on an unmodified document succeeds without creating the file; commit(true) forces
    // the write.
    EXPECT_TRUE(document.commit());
    EXPECT_FALSE(QFile::exists(pathOf("never.pls")));
    EXPECT_TRUE(document.commit(true));
    EXPECT_TRUE(QFile::exists(pathOf("never.pls")));
}

TEST_F(PlasmidDocumentTest, FailedOpenShowsMessageAndKeepsThePlasmid) {
    QFile damaged(pathOf("damaged.pls"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(":\x01\x01\x00\x00[garbage", 14);
    damaged.close();

    struct Case {
        const char* file;
        const char* message;
    };
    for (const Case& c : {Case{"missing.pls", "Unable to open document."},
                          Case{"damaged.pls", "Document read error."}}) {
        SCOPED_TRACE(c.file);
        prompts.messages.clear();
        PlasmidDocument document;
        fillFixture(document);
        const std::string before = writePlasmid(document.plasmid());
        // Each failed open must leave the loaded plasmid unchanged and the document's path empty.
        EXPECT_FALSE(document.open(pathOf(c.file)));
        // The framework's message, then the file and the reader's reason.
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_TRUE(
            prompts.messages[0].startsWith(QStringLiteral("%1\n\n%2: ").arg(c.message, c.file)))
            << prompts.messages[0].toStdString();
        EXPECT_EQ(prompts.captions.last(), "Orbicle 2.7");
        EXPECT_EQ(writePlasmid(document.plasmid()), before);
        EXPECT_TRUE(document.path().isEmpty());
    }
}

TEST_F(PlasmidDocumentTest, FailedSaveLeavesFileAndModifiedFlag) {
    PlasmidDocument document;
    fillFixture(document);
    document.setModified(true);
    ASSERT_TRUE(document.saveAs(pathOf("keep.pls")));
    QFile file(pathOf("keep.pls"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    // A folder where the file should be makes every write fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir("blocked.pls"));
    document.selectAt({-900, -900}, false);
    document.deleteSelected();
    EXPECT_FALSE(document.saveAs(pathOf("blocked.pls")));
    EXPECT_EQ(prompts.messages,
              QStringList{"Document write error.\n\nblocked.pls: Is a directory"});
    EXPECT_TRUE(document.isModified());
    // After the failed save-as, the path still names the last good file, whose bytes are compared
    // below.
    EXPECT_EQ(document.path(), pathOf("keep.pls"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(PlasmidDocumentTest, SelectionFollowsClickRules) {
    PlasmidDocument document;
    fillFixture(document);
    ListeningView view(document);
    auto& plasmid = document.plasmid();
    ObjectBase* title = plasmid.objectAt(0);
    ObjectBase* size = plasmid.objectAt(1);

    EXPECT_EQ(document.selectAt({-900, -900}, false), title);
    EXPECT_EQ(plasmid.selectedObjects(), std::vector<ObjectBase*>{title});
    document.selectAt({-900, 900}, true);
    EXPECT_EQ(plasmid.selectedObjects(), (std::vector<ObjectBase*>{title, size}));
    // Extending on empty space or on a selected object changes nothing.
    EXPECT_EQ(document.selectAt({0, 0}, true), nullptr);
    document.selectAt({-900, -900}, true);
    EXPECT_EQ(plasmid.selectedObjects(), (std::vector<ObjectBase*>{title, size}));
    // A plain click selects exactly what it hits; the record names what was deselected.
    document.selectAt({600, 600}, false);
    EXPECT_EQ(plasmid.selectedObjects(), std::vector<ObjectBase*>{plasmid.objectAt(2)});
    // The deselected title and size text are reported as one union box: x from -1000 to -400, y
    // from -1000 to 1000.
    EXPECT_EQ(view.records.back().oldBounds, (Rect{-1000, -1000, -400, 1000}));
    document.selectAt({0, 0}, false);
    EXPECT_TRUE(plasmid.selectedObjects().empty());
    EXPECT_FALSE(document.isModified()) << "selecting is not a change of the plasmid";
    EXPECT_EQ(view.changes.back(), DocumentChange::SelectionChanged);
}

TEST_F(PlasmidDocumentTest, MovingAndDeletingNotifyWithTheirAreas) {
    PlasmidDocument document;
    fillFixture(document);
    ListeningView view(document);
    auto& plasmid = document.plasmid();

    document.selectAt({-900, -900}, false);
    document.selectAt({600, 600}, true);
    ASSERT_TRUE(document.moveSelectedTexts(100, -50));
    // The title moves by (100, -50): {-1000+100, -1000-50, -400+100, -800-50} = {-900, -1050,
    // -300, -850}.
    EXPECT_EQ(plasmid.objectAt(0)->bounds, (Rect{-900, -1050, -300, -850}));
    EXPECT_EQ(plasmid.objectAt(2)->bounds, (Rect{500, 500, 900, 700})) << "markers stay";
    EXPECT_EQ(view.changes.back(), DocumentChange::TextsMoved);
    // The record's bounds cover only the moved text; the selected marker adds nothing to them.
    EXPECT_EQ(view.records.back().oldBounds, (Rect{-1000, -1000, -400, -800}));
    EXPECT_EQ(view.records.back().newBounds, (Rect{-900, -1050, -300, -850}));
    EXPECT_TRUE(document.isModified());

    ASSERT_TRUE(document.deleteSelected());
    EXPECT_EQ(view.changes.back(), DocumentChange::ObjectsDeleted);
    EXPECT_EQ(view.records.back().removedCount, 2u);
    // The deleted pair includes the marker, and the record reports that with markersMoved.
    EXPECT_TRUE(view.records.back().markersMoved);
    EXPECT_EQ(plasmid.objectCount(), 1u);
    EXPECT_EQ(document.lastRecord()->removed.size(), 2u);
    // Removed objects are kept by the record and no longer have an owner.
    EXPECT_EQ(document.lastRecord()->removed[0]->owner, nullptr);
    EXPECT_FALSE(document.deleteSelected()) << "nothing is selected any more";
}

TEST_F(PlasmidDocumentTest, DeferredUpdatesReachOnlyTheReceiver) {
    PlasmidDocument document;
    fillFixture(document);
    ListeningView editor(document);
    ListeningView map(document);

    document.beginDeferredUpdates(&editor);
    EXPECT_TRUE(document.plasmid().layoutDeferred());
    document.selectAt({-900, -900}, false);
    document.deleteSelected();
    document.setPageArea({-10, -20, 10, 20});
    // While updates are deferred, every change, even a page-area change, goes only to the
    // receiver, and layout stays deferred.
    EXPECT_EQ(editor.changes, (std::vector<DocumentChange>{
                                  DocumentChange::DeferBegin, DocumentChange::SelectionChanged,
                                  DocumentChange::ObjectsDeleted, DocumentChange::PageArea}));
    EXPECT_TRUE(map.changes.empty());

    const bool modifiedBefore = document.isModified();
    document.setModified(false);
    document.endDeferredUpdates();
    EXPECT_FALSE(document.plasmid().layoutDeferred());
    // Ending the deferral tells the other views DeferEnd and then one PlasmidChanged covering
    // everything they missed.
    EXPECT_EQ(map.changes, (std::vector<DocumentChange>{DocumentChange::DeferEnd,
                                                        DocumentChange::PlasmidChanged}));
    EXPECT_EQ(editor.changes.back(), DocumentChange::PlasmidChanged);
    // The flag was cleared just before ending the deferral, so ending it must not set the flag
    // again.
    EXPECT_FALSE(document.isModified()) << "ending the deferral is no change";
    EXPECT_TRUE(modifiedBefore);

    document.setPageArea({-1, -2, 1, 2});
    EXPECT_EQ(map.page, (Rect{-1, -2, 1, 2}));
    EXPECT_EQ(editor.page, (Rect{-1, -2, 1, 2}));
}

TEST_F(PlasmidDocumentTest, SaveDuringDeferralKeepsTheReceiver) {
    PlasmidDocument document;
    fillFixture(document);
    ListeningView editor(document);
    ListeningView map(document);
    document.beginDeferredUpdates(&editor);
    document.setModified(true);
    ASSERT_TRUE(document.saveAs(pathOf("d.pls")));
    // Saving ends the deferral for the other views but keeps the same receiver.
    EXPECT_EQ(document.deferredReceiver(), &editor);
    EXPECT_EQ(map.changes, (std::vector<DocumentChange>{DocumentChange::DeferEnd,
                                                        DocumentChange::PlasmidChanged}));
    // The receiver's last notification is a fresh DeferBegin, so it stays deferred after the save.
    EXPECT_EQ(editor.changes.back(), DocumentChange::DeferBegin);
}

TEST_F(PlasmidDocumentTest, InitBlankMarksChangedAndRedraws) {
    PlasmidDocument document;
    ListeningView view(document);
    document.initBlank("pNew", 2500, true);
    EXPECT_TRUE(document.isModified());
    // initBlank marks the document modified, sends exactly one PlasmidChanged, and creates two
    // objects.
    EXPECT_EQ(view.changes, std::vector<DocumentChange>{DocumentChange::PlasmidChanged});
    EXPECT_EQ(document.plasmid().length, 2500);
    EXPECT_TRUE(document.plasmid().linear);
    EXPECT_EQ(document.plasmid().objectCount(), 2u);
}

} // namespace
} // namespace orbicle
