/*
 * Implements the Close and Open Sequence commands. Each passes document.editSequence a title, a
 * description of how base numbers move, and a function that makes the change on the plasmid.
 * commandEnabled decides from the plasmid's linear flag alone.
 */
#include "gui/map/topology_commands.h"

#include "core/model/plasmid_manager.h"
#include "gui/app/command_ids.h"
#include "gui/app/plasmid_document.h"
#include "gui/app/sequence_edit_command.h"
#include "gui/map/open_sequence_dialog.h"

#include <optional>

namespace orbicle::topology {

bool commandEnabled(const PlasmidManager& plasmid, int id) {
    if (id == kCmCloseSequence)
        return plasmid.linear;
    if (id == kCmOpenSequence)
        return !plasmid.linear;
    // Any other command id is reported as disabled.
    return false;
}

void closeSequence(PlasmidDocument& document) {
    PlasmidManager& plasmid = document.plasmid();
    if (plasmid.length == 0)
        return;
    // Closing does not renumber bases, so BaseChange::none() is passed.
    document.editSequence(QStringLiteral("Close Sequence"), BaseChange::none(),
                          [](PlasmidManager& p) { return p.closeCircle(); });
}

void openSequence(PlasmidDocument& document, QWidget* parent) {
    PlasmidManager& plasmid = document.plasmid();
    if (plasmid.length == 0)
        return;
    // The selection supplies the origin when it can; otherwise the dialog is used, and cancelling
    // it does nothing.
    std::optional<std::int32_t> origin = plasmid.openOriginFromSelection();
    if (!origin) {
        OpenSequenceDialog dialog(plasmid.length, parent);
        if (dialog.exec() != QDialog::Accepted)
            return;
        origin = dialog.basePair();
    }
    const std::int32_t p = *origin;
    // p is captured by value. rotation(p) describes the renumbering in which base p becomes the
    // first base.
    document.editSequence(QStringLiteral("Open Sequence"), BaseChange::rotation(p),
                          [p](PlasmidManager& edited) { return edited.openAt(p); });
}

} // namespace orbicle::topology
