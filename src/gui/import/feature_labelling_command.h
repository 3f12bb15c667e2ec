#pragma once

class QWidget;

namespace orbicle {

class PlasmidDocument;
class PlasmidManager;

namespace features {

/// "&Features..." runs on a plasmid that has sequence data.
bool commandEnabled(const PlasmidManager& plasmid);
/// Lets the user choose features of the plasmid's sequence and labels them on the map.
void labelFeatures(PlasmidDocument& document, QWidget* parent);

} // namespace features
} // namespace orbicle
