#pragma once

#include "core/map/plasmid_layout.h"
#include "core/map/reading_tracks.h"
#include "core/model/plasmid_manager.h"
#include "gui/app/document_view.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QUndoStack;

namespace orbicle {

class TextMeasurer;
class ArcInterferenceListener;
class PlasmidUndoCommand;
struct BaseChange;

/// A plasmid document: owns one plasmid, carries out every change to it, keeps the modified
/// flag and tells its views what changed. While deferred updates run, only the receiving
/// view hears the notifications. Changes are undoable steps on the document's undo stack; the
/// document is modified while the stack is away from the state last saved or read.
class PlasmidDocument : public QObject {
    Q_OBJECT
  public:
    explicit PlasmidDocument(QObject* parent = nullptr);
    ~PlasmidDocument() override;

    PlasmidManager& plasmid() { return *plasmid_; }
    const PlasmidManager& plasmid() const { return *plasmid_; }

    /// The layout the document's maps are laid out, drawn and hit-tested with; its plasmid
    /// stores geometry by it.
    const PlasmidLayout& layout() const { return *layout_; }
    /// Lays the document out in another style and tells every view (not a change of the
    /// plasmid: the modified flag stays).
    void setMapStyle(MapStyle style);
    /// The user chose a style for every map: this document takes it, and whoever owns the
    /// documents hears of it (mapStyleChosen).
    void chooseMapStyle(MapStyle style);
    /// What the document's maps show of the sequence inside their backbone: a view option of
    /// the document, never saved with the plasmid.
    const ReadingTracks& readingTracks() const { return readingTracks_; }
    /// Shows other tracks and redraws every view (the modified flag stays).
    void setReadingTracks(const ReadingTracks& tracks);

    /// The file the document belongs to; empty for a new document.
    const QString& path() const { return path_; }
    void setPath(const QString& path);
    /// The file name without folders, or "Untitled".
    QString title() const;
    bool isModified() const;
    /// True marks a change that bypassed the undo stack; false marks the current state as the
    /// saved one.
    void setModified(bool modified);
    /// The document's undo history.
    QUndoStack* undoStack() const { return undoStack_; }
    /// A name the Save As question suggests for a document without a file.
    const QString& suggestedPath() const { return suggestedPath_; }
    void setSuggestedPath(const QString& path) { suggestedPath_ = path; }
    /// The title of a document not saved yet (an imported record's name); "Untitled" when
    /// empty. A saved document is titled by its file name.
    void setUntitledName(const QString& name);
    bool isOpen() const { return open_; }

    // Views
    void attachView(DocumentView* view);
    void detachView(DocumentView* view);
    const std::vector<DocumentView*>& views() const { return views_; }
    DocumentView* deferredReceiver() const { return receiver_; }

    // File operations. Failures are shown with the framework messages and return false.
    /// Reads the file (the document's own path when none is given). A failed read leaves the
    /// plasmid as it was.
    bool open(const QString& path = QString());
    /// Writes the plasmid to its path when modified, or always when forced. A failed write
    /// leaves the file on disk as it was and the document modified.
    bool commit(bool force = false);
    /// Writes to another file and takes it as the document's path on success.
    bool saveAs(const QString& path);
    /// Reads the file again, dropping the changes; with `clear` only empties the document.
    bool revert(bool clear = false);
    void close();

    // Changes. Each is one undoable step.
    /// Takes a change already carried out onto the undo stack and tells the views: with the
    /// record, or as a change of the whole plasmid.
    void push(std::unique_ptr<PlasmidUndoCommand> command,
              std::unique_ptr<ChangeRecord> record = nullptr);
    /// Runs `change` on the map objects as one step named `text`; false from it undoes nothing
    /// and records nothing.
    bool changeObjects(const QString& text, const std::function<bool(PlasmidManager&)>& change);
    /// Runs an edit of the sequence or the topology as one step; `where` says where the bases
    /// change. With a merge id, consecutive steps of that id may merge.
    bool editSequence(const QString& text, const BaseChange& where,
                      const std::function<bool(PlasmidManager&)>& edit, int mergeId = -1);
    /// Gives the plasmid new contents as a whole (`change` starts from an empty plasmid).
    void replaceContents(const QString& text, const std::function<void(PlasmidManager&)>& change);
    /// Selects the first object whose hit test accepts the point. Without `extend` the
    /// selection becomes exactly that object (empty when none); with it the object is added
    /// and nothing is deselected. Returns the hit object.
    ObjectBase* selectAt(Point point, bool extend);
    /// Makes an object selected, alone when exclusive.
    void selectObject(ObjectBase* object, bool exclusive);
    /// Moves the label boxes of the selected plain texts by the offset.
    bool moveSelectedTexts(std::int32_t dx, std::int32_t dy);
    /// Removes every selected object; the last record keeps them.
    bool deleteSelected();
    /// Adds an object made elsewhere (the plasmid lays it out). Returns it, or null when the
    /// plasmid did not keep it.
    ObjectBase* addObject(std::unique_ptr<ObjectBase> object);
    /// Makes the document a new plasmid of the given length with its title texts.
    void initBlank(const std::string& title, std::int32_t basePairs, bool linear);
    /// Asks the views to repaint an object's area.
    void repaintObject(ObjectBase* object);
    /// Sends a change record to the views. A change marked modified bypassed the undo stack:
    /// the history is dropped, since its steps no longer fit the plasmid.
    void notifyChange(std::unique_ptr<ChangeRecord> record, bool markModified = true);
    /// The plasmid changed as a whole: every view redraws. A change marked modified bypassed
    /// the undo stack, as above.
    void notifyPlasmidChanged(bool markModified = true);
    /// The printable page area changed.
    void setPageArea(const Rect& pageArea);

    /// From now on only `view` hears notifications, and layout waits.
    void beginDeferredUpdates(DocumentView* view);
    /// Carries out the waiting layout and tells every view to rebuild.
    void endDeferredUpdates();

    /// The record of the last object change.
    const ChangeRecord* lastRecord() const { return record_.get(); }

    /// The measurer given to every document's plasmid (the program installs the Qt one).
    static void setDefaultMeasurer(const TextMeasurer* measurer);

  signals:
    void modifiedChanged(bool modified);
    void titleChanged();
    /// After the views were told; for the frame's status bar.
    void notified(DocumentChange change);
    /// The last view went away; the document is to be closed and deleted.
    void lastViewDetached();
    /// The user chose the style of every map (chooseMapStyle).
    void mapStyleChosen(MapStyle style);

  private:
    friend class PlasmidUndoCommand;
    /// What undo steps tell the views: a record, or a change of the whole plasmid. Neither
    /// touches the modified flag, which follows the undo stack.
    void sendUndoStepRecord(std::unique_ptr<ChangeRecord> record);
    void sendUndoStepChange();
    void markChangedOutsideUndo();
    void reportModified();
    void send(const DocumentNotification& notification);
    void sendRecord(std::unique_ptr<ChangeRecord> record, bool markModified = true);
    bool readFile(const QString& path);

    std::unique_ptr<PlasmidLayout> layout_;
    ReadingTracks readingTracks_;
    std::unique_ptr<PlasmidManager> plasmid_;
    std::unique_ptr<ArcInterferenceListener> interferenceListener_;
    std::unique_ptr<ChangeRecord> record_;
    std::vector<DocumentView*> views_;
    DocumentView* receiver_ = nullptr;
    QUndoStack* undoStack_;
    QString path_;
    QString suggestedPath_;
    QString untitledName_;
    bool changedOutsideUndo_ = false;
    bool reportedModified_ = false;
    bool open_ = false;
};

/// The frame caption, also the caption of the framework's messages.
inline constexpr const char* kAppCaption = "Orbicle 2.7";

} // namespace orbicle
