#include "gui/app/document_template.h"

#include "gui/analysis/sequence_editor_view.h"
#include "gui/app/command_ids.h"
#include "gui/map/plas_draw_view.h"

namespace orbicle {

std::vector<DocumentTemplate> makeDocumentTemplates() {
    return {
        {"TPlasDrawView", "Plasmid View", true, kCmViewDrawing,
         [](PlasmidDocument& document) -> DocumentView* { return new TPlasDrawView(document); }},
        {"TPlasSequenceView", "Plasmid Sequence View", false, kCmViewSequence, nullptr},
        {"TPlasDigestView", "Plasmid Digest View", false, kCmViewDigest, nullptr},
        {"TPlasTreeView", "PlasTree View", false, kCmViewOutline, nullptr},
        {"TSequenceView", "Sequence View", false, kCmViewSequenceEditor,
         [](PlasmidDocument& document) -> DocumentView* { return new TSequenceView(document); }},
    };
}

} // namespace orbicle
