#include "gui/app/document_template.h"

#include "gui/analysis/plas_digest_view.h"
#include "gui/analysis/plas_sequence_view.h"
#include "gui/analysis/sequence_editor_view.h"
#include "gui/app/command_ids.h"
#include "gui/import/outline_view.h"
#include "gui/map/plas_draw_view.h"

namespace orbicle {

std::vector<DocumentTemplate> makeDocumentTemplates() {
    return {
        {"TPlasDrawView", "Plasmid View", true, kCmViewDrawing,
         [](PlasmidDocument& document) -> DocumentView* { return new TPlasDrawView(document); }},
        {"TPlasSequenceView", "Plasmid Sequence View", false, kCmViewSequence,
         [](PlasmidDocument& document) -> DocumentView* {
             return new TPlasSequenceView(document);
         }},
        {"TPlasDigestView", "Plasmid Digest View", false, kCmViewDigest,
         [](PlasmidDocument& document) -> DocumentView* { return new TPlasDigestView(document); }},
        {"TPlasTreeView", "PlasTree View", false, kCmViewOutline,
         [](PlasmidDocument& document) -> DocumentView* { return new TPlasTreeView(document); }},
        {"TSequenceView", "Sequence View", false, kCmViewSequenceEditor,
         [](PlasmidDocument& document) -> DocumentView* { return new TSequenceView(document); }},
    };
}

} // namespace orbicle
