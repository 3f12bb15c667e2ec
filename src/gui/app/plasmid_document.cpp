/*
 * Holds one plasmid with its layout, file path, undo history and attached views, and passes every
 * change on to those views. Undoable edits change the plasmid and push a PlasmidUndoCommand with
 * an optional first change record; direct changes can instead mark the document modified and clear
 * the history. Each change becomes a DocumentNotification sent through send(). It reaches every
 * attached view, or only the receiving view while updates are deferred. The latest ChangeRecord is
 * owned here, and the modified state combines a flag for outside changes with the undo stack's
 * clean index.
 */
#include "gui/app/plasmid_document.h"

#include "core/model/plasmid_file.h"
#include "core/model/stored_geometry/arc_interference_listener.h"
#include "gui/app/change_objects_command.h"
#include "gui/app/move_texts_command.h"
#include "gui/app/replace_plasmid_command.h"
#include "gui/app/sequence_edit_command.h"
#include "gui/app/user_prompts.h"

#include <QFileInfo>
#include <QUndoStack>
#include <algorithm>
#include <utility>

namespace orbicle {

namespace {

// Given to each document built after setDefaultMeasurer; existing documents keep the one they got.
const TextMeasurer* defaultMeasurer = nullptr;

/// Steps kept for undo. Each keeps copies of the map objects and, for a sequence edit, the
/// features' differences, so the history of a large annotated genome stays bounded.
constexpr int kUndoLimit = 100;

/// Shows the arc-overlap message of the layout.
class PromptingInterferenceListener final : public ArcInterferenceListener {
  public:
    void arcInterferes(const std::string& message, const std::string& caption) override {
        UserPrompts::current().message(nullptr, QString::fromStdString(message),
                                       QString::fromStdString(caption), UserPrompts::Icon::Warning);
    }
};

void showFrameworkError(const QString& text) {
    UserPrompts::current().message(nullptr, text, QString::fromLatin1(kAppCaption),
                                   UserPrompts::Icon::Warning);
}

/// The framework's message followed by the file's name and the reason.
QString fileErrorText(const char* text, const QString& path, const Result& result) {
    // Gives "Document read error.", a blank line, then "a.pla: " and the reason with its place;
    // only the file name of the path is shown.
    return QStringLiteral("%1\n\n%2: %3")
        .arg(QString::fromLatin1(text), QFileInfo(path).fileName(),
             QString::fromStdString(result.reasonWithPlace()));
}

QString readErrorText(const QString& path, const Result& result) {
    // Uses the opening message when the result says the file itself failed, else the read-error
    // message.
    return fileErrorText(result.fileFailed() ? "Unable to open document." : "Document read error.",
                         path, result);
}

bool movesMarkers(const ObjectBase& object) {
    // Any object other than a text counts, so adding or deleting a marker or an arc sets
    // markersMoved.
    return object.kind() != ObjectKind::Text;
}

QString addingText(const ObjectBase& object) {
    switch (object.kind()) {
    case ObjectKind::Marker:
        return QStringLiteral("Add Marker");
    case ObjectKind::Arc:
        return QStringLiteral("Add Arc");
    case ObjectKind::Text:
        break;
    }
    return QStringLiteral("Add Text");
}

} // namespace

void PlasmidDocument::setDefaultMeasurer(const TextMeasurer* measurer) {
    defaultMeasurer = measurer;
}

PlasmidDocument::PlasmidDocument(QObject* parent)
    : QObject(parent), layout_(PlasmidLayout::create(MapStyle::Standard)),
      plasmid_(std::make_unique<PlasmidManager>()),
      interferenceListener_(std::make_unique<PromptingInterferenceListener>()),
      undoStack_(new QUndoStack(this)) {
    // The plasmid gets raw pointers to the layout and the listener that this document owns.
    plasmid_->setMeasurer(defaultMeasurer);
    plasmid_->setObjectLayout(layout_.get());
    plasmid_->setInterferenceListener(interferenceListener_.get());
    undoStack_->setUndoLimit(kUndoLimit);
    // Undo or redo onto or off the clean index changes isModified(), so the signal is rechecked.
    connect(undoStack_, &QUndoStack::cleanChanged, this, [this] { reportModified(); });
}

PlasmidDocument::~PlasmidDocument() = default;

void PlasmidDocument::setMapStyle(MapStyle style) {
    if (style == layout_->style())
        return;
    // The old layout stays alive in previous until the function returns, so the plasmid's pointer
    // to it stays valid until setObjectLayout replaces it.
    std::unique_ptr<PlasmidLayout> previous = std::exchange(layout_, PlasmidLayout::create(style));
    plasmid_->setObjectLayout(layout_.get());
    // The new layout may store the labels by other rules.
    plasmid_->layoutAllLabels();
    // A style change redraws the views without marking the document modified.
    notifyPlasmidChanged(false);
}

void PlasmidDocument::chooseMapStyle(MapStyle style) {
    setMapStyle(style);
    // Unlike setMapStyle, this also announces the choice through mapStyleChosen.
    emit mapStyleChosen(style);
}

void PlasmidDocument::setReadingTracks(const ReadingTracks& tracks) {
    if (tracks == readingTracks_)
        return;
    readingTracks_ = tracks;
    notifyPlasmidChanged(false);
}

void PlasmidDocument::setPath(const QString& path) {
    if (path == path_)
        return;
    path_ = path;
    emit titleChanged();
}

void PlasmidDocument::setUntitledName(const QString& name) {
    if (name == untitledName_)
        return;
    untitledName_ = name;
    // The untitled name shows in the title only while there is no path, so only then does the
    // title change.
    if (path_.isEmpty())
        emit titleChanged();
}

QString PlasmidDocument::title() const {
    if (!path_.isEmpty())
        return QFileInfo(path_).fileName();
    return untitledName_.isEmpty() ? QStringLiteral("Untitled") : untitledName_;
}

bool PlasmidDocument::isModified() const {
    // Modified either by a change made outside the undo history or by standing away from the
    // stack's clean index.
    return changedOutsideUndo_ || !undoStack_->isClean();
}

void PlasmidDocument::setModified(bool modified) {
    changedOutsideUndo_ = modified;
    // True only sets the flag. False also makes the current index the clean one, so both parts of
    // isModified() read false.
    if (!modified)
        undoStack_->setClean();
    reportModified();
}

void PlasmidDocument::reportModified() {
    const bool modified = isModified();
    // modifiedChanged fires only when the combined state flips, not on every call.
    if (modified == reportedModified_)
        return;
    reportedModified_ = modified;
    emit modifiedChanged(modified);
}

void PlasmidDocument::markChangedOutsideUndo() {
    changedOutsideUndo_ = true;
    // The undo steps recorded so far describe the plasmid before this outside change, so they are
    // dropped.
    undoStack_->clear();
    reportModified();
}

void PlasmidDocument::attachView(DocumentView* view) {
    if (std::find(views_.begin(), views_.end(), view) == views_.end())
        views_.push_back(view);
}

void PlasmidDocument::detachView(DocumentView* view) {
    if (receiver_ == view) {
        // The receiving view is going away: the others must hear again.
        receiver_ = nullptr;
        // Ends the layout deferral without sending DeferEnd or a PlasmidChanged notification.
        plasmid_->endDeferredLayout();
    }
    const auto oldCount = views_.size();
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
    // Fires only when this call empties a non-empty list.
    if (views_.empty() && oldCount != 0)
        emit lastViewDetached();
}

void PlasmidDocument::send(const DocumentNotification& notification) {
    // While updates are deferred, only the receiving view is told; the others hear nothing until
    // endDeferredUpdates.
    if (receiver_ != nullptr) {
        receiver_->documentNotify(notification);
    } else {
        // A view may close itself while being told; work on a copy of the list.
        const std::vector<DocumentView*> listeners = views_;
        for (DocumentView* view : listeners)
            if (std::find(views_.begin(), views_.end(), view) != views_.end())
                view->documentNotify(notification);
    }
    emit notified(notification.change);
}

void PlasmidDocument::sendRecord(std::unique_ptr<ChangeRecord> record, bool markModified) {
    if (markModified)
        markChangedOutsideUndo();
    // The document keeps the record, so the pointer in the notification stays valid until a later
    // record replaces it or it is reset.
    record_ = std::move(record);
    DocumentNotification notification;
    notification.change = record_->change;
    notification.record = record_.get();
    send(notification);
}

// --- File operations -------------------------------------------------------------------------

bool PlasmidDocument::readFile(const QString& path) {
    // Reads into the existing plasmid; on failure the framework message is shown.
    const Result result = readPlasmidFile(path.toStdString(), *plasmid_);
    if (result)
        return true;
    showFrameworkError(readErrorText(path, result));
    return false;
}

bool PlasmidDocument::open(const QString& path) {
    // Deferral is ended around the reload and restarted for the same view, so the Revert
    // notification reaches every view.
    DocumentView* receiver = receiver_;
    if (receiver != nullptr)
        endDeferredUpdates();
    // An empty argument rereads the current path. With no path at all, nothing is read, ok stays
    // true and the views just get Revert.
    const QString source = path.isEmpty() ? path_ : path;
    bool ok = true;
    if (!source.isEmpty()) {
        ok = readFile(source);
        if (ok)
            setPath(source);
    }
    if (ok) {
        open_ = true;
        // The last record may name objects that the reload replaced.
        record_.reset();
        undoStack_->clear();
        setModified(false);
        DocumentNotification revert;
        revert.change = DocumentChange::Revert;
        send(revert);
    }
    if (receiver != nullptr)
        beginDeferredUpdates(receiver);
    return ok;
}

bool PlasmidDocument::commit(bool force) {
    // An unmodified document is not written unless forced, and it counts as saved. Without a path,
    // nothing is written and false is returned.
    if (!isModified() && !force)
        return true;
    if (path_.isEmpty())
        return false;
    DocumentView* receiver = receiver_;
    // Writing suspends deferral in the same way as open() and resumes it for the same view.
    if (receiver != nullptr)
        endDeferredUpdates();
    const Result written = writePlasmidFile(path_.toStdString(), *plasmid_);
    const bool ok = static_cast<bool>(written);
    // Only a successful write clears the modified state; a failed one keeps it and shows the write
    // error.
    if (ok)
        setModified(false);
    else
        showFrameworkError(fileErrorText("Document write error.", path_, written));
    if (receiver != nullptr)
        beginDeferredUpdates(receiver);
    return ok;
}

bool PlasmidDocument::saveAs(const QString& path) {
    const QString previous = path_;
    path_ = path;
    // path_ is set directly so commit(true) writes there. It is restored first so that setPath
    // sees a change and emits titleChanged. For example, an untitled document saved as
    // "/maps/a.pla" goes from "" to the new path, back to "", and then setPath emits.
    if (commit(true)) {
        path_ = previous;
        setPath(path);
        return true;
    }
    path_ = previous;
    return false;
}

bool PlasmidDocument::revert(bool clear) {
    if (clear) {
        // Clearing empties the plasmid without reading a file and starts an unmodified, empty
        // history.
        plasmid_->reset();
        record_.reset();
        undoStack_->clear();
        setModified(false);
        notifyPlasmidChanged(false);
        return true;
    }
    // Otherwise the document reloads from its path through open().
    return open();
}

void PlasmidDocument::close() {
    if (receiver_ != nullptr)
        endDeferredUpdates();
    open_ = false;
}

// --- Changes ---------------------------------------------------------------------------------

void PlasmidDocument::push(std::unique_ptr<PlasmidUndoCommand> command,
                           std::unique_ptr<ChangeRecord> record) {
    // The record goes to the step before QUndoStack::push, which takes ownership and calls redo()
    // at once.
    command->setFirstRecord(std::move(record));
    undoStack_->push(command.release());
}

bool PlasmidDocument::changeObjects(const QString& text,
                                    const std::function<bool(PlasmidManager&)>& change) {
    // The step is built before change runs, while the plasmid still holds its old objects. When
    // change returns false, nothing is pushed.
    auto command = std::make_unique<ChangeObjectsCommand>(*this, text);
    if (!change(*plasmid_))
        return false;
    push(std::move(command));
    return true;
}

bool PlasmidDocument::editSequence(const QString& text, const BaseChange& where,
                                   const std::function<bool(PlasmidManager&)>& edit, int mergeId) {
    auto command = std::make_unique<SequenceEditCommand>(*this, text, where, mergeId);
    if (!edit(*plasmid_))
        return false;
    command->finish();
    push(std::move(command));
    return true;
}

void PlasmidDocument::replaceContents(const QString& text,
                                      const std::function<void(PlasmidManager&)>& change) {
    auto command = std::make_unique<ReplacePlasmidCommand>(*this, text);
    // Unlike changeObjects, the change cannot report failure, so a step is always pushed.
    change(*plasmid_);
    push(std::move(command));
}

void PlasmidDocument::sendUndoStepRecord(std::unique_ptr<ChangeRecord> record) {
    // Undo and redo report through here without marking the document modified; their effect on
    // that state comes from the clean index.
    sendRecord(std::move(record), false);
}

void PlasmidDocument::sendUndoStepChange() {
    record_.reset(); // it may name objects the step took away
    DocumentNotification notification;
    notification.change = DocumentChange::PlasmidChanged;
    send(notification);
}

ObjectBase* PlasmidDocument::selectAt(Point point, bool extend) {
    ObjectBase* hit = nullptr;
    for (const auto& object : plasmid_->objects())
        if (object->hitTest(point)) {
            hit = object.get();
            break;
        }
    // Extending adds a hit that is not yet selected, and a miss sends nothing. Otherwise the hit
    // becomes the only selection, and a miss clears the selection.
    if (extend) {
        if (hit != nullptr && !hit->selected)
            selectObject(hit, false);
    } else {
        selectObject(hit, true);
    }
    return hit;
}

void PlasmidDocument::selectObject(ObjectBase* object, bool exclusive) {
    auto record = std::make_unique<ChangeRecord>();
    record->change = DocumentChange::SelectionChanged;
    record->object = object;
    // Each other selected object is deselected and its bounds are gathered in oldBounds, so views
    // repaint where the old selection was.
    if (exclusive)
        for (ObjectBase* other : plasmid_->selectedObjects())
            if (other != object) {
                record->oldBounds = record->oldBounds.united(other->getBounds());
                other->selected = false;
            }
    if (object != nullptr) {
        plasmid_->setSelected(object, true);
        record->newBounds = object->getBounds();
    }
    sendRecord(std::move(record), false);
}

bool PlasmidDocument::moveSelectedTexts(std::int32_t dx, std::int32_t dy) {
    // A zero offset moves nothing and pushes no step.
    if (dx == 0 && dy == 0)
        return false;
    auto record = std::make_unique<ChangeRecord>();
    record->change = DocumentChange::TextsMoved;
    std::vector<std::size_t> moved;
    for (std::size_t i = 0; i < plasmid_->objectCount(); ++i) {
        ObjectBase* object = plasmid_->objectAt(i);
        // Only selected objects of kind Text move; selected markers and arcs stay where they are.
        if (!object->selected || object->kind() != ObjectKind::Text)
            continue;
        record->oldBounds = record->oldBounds.united(object->getBounds());
        object->bounds = object->bounds.offset(dx, dy);
        record->newBounds = record->newBounds.united(object->getBounds());
        moved.push_back(i);
    }
    if (moved.empty())
        return false;
    // The texts have already moved; the step keeps their list indices and the offset, and the
    // record carries the old and new areas.
    push(std::make_unique<MoveTextsCommand>(*this, std::move(moved), dx, dy), std::move(record));
    return true;
}

bool PlasmidDocument::deleteSelected() {
    const std::vector<ObjectBase*> selected = plasmid_->selectedObjects();
    if (selected.empty())
        return false;
    auto command = std::make_unique<ChangeObjectsCommand>(*this, QStringLiteral("Delete"));
    auto record = std::make_unique<ChangeRecord>();
    record->change = DocumentChange::ObjectsDeleted;
    for (ObjectBase* object : selected) {
        record->oldBounds = record->oldBounds.united(object->getBounds());
        // markersMoved becomes true once any removed object is not a text.
        record->markersMoved = record->markersMoved || movesMarkers(*object);
        std::unique_ptr<ObjectBase> taken = plasmid_->removeObject(object);
        // The record owns the removed objects, each stored unselected.
        taken->selected = false;
        record->removed.push_back(std::move(taken));
    }
    push(std::move(command), std::move(record));
    return true;
}

ObjectBase* PlasmidDocument::addObject(std::unique_ptr<ObjectBase> object) {
    auto command = std::make_unique<ChangeObjectsCommand>(*this, addingText(*object));
    ObjectBase* added = plasmid_->addObject(std::move(object));
    // When the plasmid does not keep the object, nullptr is returned and no step is pushed.
    if (plasmid_->indexOf(added) < 0)
        return nullptr;
    auto record = std::make_unique<ChangeRecord>();
    record->change = DocumentChange::ObjectAdded;
    record->object = added;
    // For an added object, oldBounds holds the area it now covers.
    record->oldBounds = added->getBounds();
    record->markersMoved = movesMarkers(*added);
    push(std::move(command), std::move(record));
    return added;
}

void PlasmidDocument::initBlank(const std::string& title, std::int32_t basePairs, bool linear) {
    // A blank plasmid is made as an undoable step named "Create New Plasmid".
    replaceContents(QStringLiteral("Create New Plasmid"),
                    [&](PlasmidManager& plasmid) { plasmid.initBlank(title, basePairs, linear); });
}

void PlasmidDocument::repaintObject(ObjectBase* object) {
    auto record = std::make_unique<ChangeRecord>();
    record->change = DocumentChange::RepaintObject;
    record->object = object;
    if (object != nullptr)
        record->oldBounds = object->getBounds();
    sendRecord(std::move(record), false);
}

void PlasmidDocument::notifyChange(std::unique_ptr<ChangeRecord> record, bool markModified) {
    sendRecord(std::move(record), markModified);
}

void PlasmidDocument::notifyPlasmidChanged(bool markModified) {
    if (markModified)
        markChangedOutsideUndo();
    DocumentNotification notification;
    notification.change = DocumentChange::PlasmidChanged;
    send(notification);
}

// Only tells the views; the document stores no page area of its own.
void PlasmidDocument::setPageArea(const Rect& pageArea) {
    DocumentNotification notification;
    notification.change = DocumentChange::PageArea;
    notification.pageArea = pageArea;
    send(notification);
}

void PlasmidDocument::beginDeferredUpdates(DocumentView* view) {
    if (view == nullptr)
        return;
    receiver_ = view;
    plasmid_->beginDeferredLayout();
    DocumentNotification notification;
    notification.change = DocumentChange::DeferBegin;
    notification.view = view;
    // receiver_ is already set, so only the receiving view gets DeferBegin.
    send(notification);
}

void PlasmidDocument::endDeferredUpdates() {
    DocumentView* former = receiver_;
    if (former == nullptr)
        return;
    // receiver_ is cleared first, so DeferEnd and the PlasmidChanged that follows reach every
    // view.
    receiver_ = nullptr;
    plasmid_->endDeferredLayout();
    DocumentNotification notification;
    notification.change = DocumentChange::DeferEnd;
    notification.view = former;
    send(notification);
    // The views that missed notifications during the deferral are told to redraw everything.
    notifyPlasmidChanged(false);
}

} // namespace orbicle
