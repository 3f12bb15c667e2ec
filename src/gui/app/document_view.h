#pragma once

#include "core/model/geometry_types.h"
#include "gui/app/change_record.h"

#include <QString>

class QCloseEvent;
class QWidget;

namespace orbicle {

class DocumentView;
class PlasmidDocument;

/// One notification from a document to its views: what changed and the one item it carries.
struct DocumentNotification {
    DocumentChange change = DocumentChange::None;
    const ChangeRecord* record = nullptr; ///< from ObjectAdded to ObjectsDeleted
    DocumentView* view = nullptr;         ///< DeferBegin and DeferEnd
    Rect pageArea;                        ///< PageArea
};

/// A window onto a plasmid document. The document tells it about every change.
class DocumentView {
  public:
    virtual ~DocumentView() = default;

    virtual PlasmidDocument& document() const = 0;
    virtual void documentNotify(const DocumentNotification& notification) = 0;
    /// The widget shown in the frame.
    virtual QWidget* viewWidget() = 0;
    /// What follows the document title in the window caption, e.g. " - Map View".
    virtual QString captionSuffix() const = 0;

    /// Carries out a menu command; false when this view does not handle it. By default the
    /// command is looked up with commandState() first: one the view does not handle gives
    /// false, a disabled one is taken and does nothing, an enabled one goes to
    /// carryOutCommand().
    virtual bool handleCommand(int id);
    /// Whether the view handles the command; `enabled` is then set. False leaves it to the frame.
    virtual bool commandState(int id, bool& enabled) const = 0;
    /// Whether the command's menu item shows a check mark.
    virtual bool commandChecked(int /*id*/) const { return false; }
    /// The text of the caret pane of the status bar; empty for views without a caret.
    virtual QString caretPaneText() const { return QString(); }
    /// The menus this view adds to the menu bar: each a title and its command ids (0 is a
    /// separator).
    struct MenuLayout {
        QString title;
        std::vector<int> commands;
    };
    virtual std::vector<MenuLayout> menus() const = 0;

  protected:
    /// Carries out a command of this view that commandState() has found enabled.
    virtual void carryOutCommand(int /*id*/) {}
    /// Answers the close event of the view's window: closing the document's last view asks
    /// the document manager first (which offers to save a changed document), and a refusal
    /// keeps the window open.
    void answerCloseEvent(QCloseEvent* event);
};

} // namespace orbicle
