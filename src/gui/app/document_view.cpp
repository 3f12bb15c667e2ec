/*
 * Default behaviour for document views: a menu command is looked up with commandState() before
 * carryOutCommand() runs it, and closing a document's last view first asks the DocumentManager
 * that parents the document.
 */
#include "gui/app/document_view.h"

#include "gui/app/document_manager.h"
#include "gui/app/plasmid_document.h"

#include <QCloseEvent>

namespace orbicle {

bool DocumentView::handleCommand(int id) {
    bool enabled = false;
    if (!commandState(id, enabled))
        return false;
    if (enabled)
        carryOutCommand(id);
    return true;
}

void DocumentView::answerCloseEvent(QCloseEvent* event) {
    PlasmidDocument& viewed = document();
    if (viewed.views().size() == 1) {
        // A document whose parent is not a DocumentManager closes without asking.
        auto* manager = qobject_cast<DocumentManager*>(viewed.parent());
        if (manager != nullptr && !manager->canClose(viewed, viewWidget())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

} // namespace orbicle
