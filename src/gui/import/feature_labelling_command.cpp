/*
 * Runs the Features command: FeatureDialog lists the plasmid's sequence features, and the chosen
 * ones are labelled on the map in one document change named "Label Features".
 */
#include "gui/import/feature_labelling_command.h"

#include "core/model/plasmid_manager.h"
#include "gui/app/plasmid_document.h"
#include "gui/import/feature_dialog.h"

#include <vector>

namespace orbicle::features {

bool commandEnabled(const PlasmidManager& plasmid) {
    return plasmid.sequence != nullptr;
}

void labelFeatures(PlasmidDocument& document, QWidget* parent) {
    PlasmidManager& plasmid = document.plasmid();
    // A plasmid of length zero is also skipped, although commandEnabled checks only for the
    // sequence.
    if (plasmid.length == 0 || !plasmid.sequence)
        return;
    std::vector<Feature> chosen;
    FeatureDialog dialog(*plasmid.sequence, chosen, parent,
                         plasmid.linear ? Topology::Linear : Topology::Circular);
    // Cancel leaves the plasmid unchanged; an OK with nothing chosen still goes through
    // changeObjects.
    if (dialog.exec() != QDialog::Accepted)
        return;
    document.changeObjects(QStringLiteral("Label Features"), [&chosen](PlasmidManager& labelled) {
        labelled.labelFeatures(chosen);
        return true;
    });
}

} // namespace orbicle::features
