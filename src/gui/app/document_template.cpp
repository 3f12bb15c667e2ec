/*
 * Lists the five view kinds a plasmid document can have, each with a class name, a title, its
 * View-menu command and a factory making the view.
 */
#include "gui/app/document_template.h"

#include "gui/analysis/digest_view.h"
#include "gui/analysis/sequence_editor_view.h"
#include "gui/analysis/sequence_listing_view.h"
#include "gui/app/command_ids.h"
#include "gui/import/outline_view.h"
#include "gui/map/map_view.h"

namespace orbicle {

std::vector<DocumentTemplate> makeDocumentTemplates() {
    // Entries are used by index: entry 0, the map view and the only one shown in file dialogs, is
    // what new, opened and imported documents get through createView(document, 0).
    return {
        {"TPlasDrawView", "Plasmid View", true, kCmViewDrawing,
         [](PlasmidDocument& document) -> DocumentView* { return new MapView(document); }},
        {"TPlasSequenceView", "Plasmid Sequence View", false, kCmViewSequence,
         [](PlasmidDocument& document) -> DocumentView* {
             return new SequenceListingView(document);
         }},
        {"TPlasDigestView", "Plasmid Digest View", false, kCmViewDigest,
         [](PlasmidDocument& document) -> DocumentView* { return new DigestView(document); }},
        {"TPlasTreeView", "PlasTree View", false, kCmViewOutline,
         [](PlasmidDocument& document) -> DocumentView* { return new OutlineView(document); }},
        {"TSequenceView", "Sequence View", false, kCmViewSequenceEditor,
         [](PlasmidDocument& document) -> DocumentView* {
             return new SequenceEditorView(document);
         }},
    };
}

} // namespace orbicle
