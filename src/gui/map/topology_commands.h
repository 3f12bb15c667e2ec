#pragma once

class QWidget;

namespace orbicle {

class PlasmidDocument;
class PlasmidManager;

/// The map's commands that change a plasmid's topology. Both do nothing on a plasmid of
/// length 0; a change marks the document modified and tells its views.
namespace topology {

/// Whether command 104 (close) or 105 (open) can run: close on a linear plasmid, open on a
/// circular one.
bool commandEnabled(const PlasmidManager& plasmid, int id);

/// 104: makes a linear plasmid circular.
void closeSequence(PlasmidDocument& document);
/// 105: makes a circular plasmid linear. The first selected marker or arc gives the new
/// origin; without one the user is asked for it.
void openSequence(PlasmidDocument& document, QWidget* parent);

} // namespace topology
} // namespace orbicle
