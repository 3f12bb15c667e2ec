#pragma once

#include "core/model/object_kind.h"

class QWidget;

namespace orbicle {

class ObjectBase;
class PlasmidDocument;

// The editing commands of the map (and of any view that offers them): each runs its property
// sheet, applies the result through the plasmid's layout and tells the document's views.

/// Edit Item: the property sheet of the one selected object, or "Edit Font" for several.
/// Nothing happens without a selection or on Cancel.
void editSelection(PlasmidDocument& document, QWidget* parent);

/// Add Text, Marker or Arc: a new object with the global font of its kind, edited in its sheet
/// and added on OK. Returns the object when the plasmid kept it.
ObjectBase* addNewObject(PlasmidDocument& document, ObjectKind kind, QWidget* parent);

/// Plasmid Options: on OK the options are taken, every arc is re-outlined, all labels are laid
/// out again and the views redraw. Returns whether the options were confirmed.
bool editPlasmidOptions(PlasmidDocument& document, QWidget* parent);

} // namespace orbicle
