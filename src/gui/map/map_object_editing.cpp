/*
 * Carries out the map's edit commands by pairing a PlasmidManager edit with an undo command and a
 * ChangeRecord holding the old and new repaint areas. The undo command is built before the plasmid
 * changes and pushed, with the record, only after the change succeeds. Objects the layout refuses
 * are taken out of the plasmid and listed in the record as removed. A single selection opens its
 * full sheet and several selected objects share one font sheet. New plasmid options re-outline
 * every arc and lay out all labels again.
 */
#include "gui/map/map_object_editing.h"

#include "core/model/arc_object.h"
#include "gui/app/change_objects_command.h"
#include "gui/app/change_plasmid_options_command.h"
#include "gui/app/plasmid_document.h"
#include "gui/map/object_property_sheet.h"
#include "gui/map/plasmid_options_sheet.h"

namespace orbicle {

namespace {

/// What a view repaints for an object: its whole area, its label box and an arc's band box.
Rect areaOf(const ObjectBase& object) {
    // getBounds and the stored bounds can differ, so both are united to cover the drawn area and
    // the label box.
    Rect area = object.getBounds().united(object.bounds);
    if (object.kind() == ObjectKind::Arc)
        area = area.united(static_cast<const ArcObject&>(object).geometry.box);
    return area;
}

/// Objects the layout refused (an arc that now overlaps others) go to the record.
void takeRejected(PlasmidManager& plasmid, ChangeRecord& record) {
    for (auto& object : plasmid.takeRejectedObjects()) {
        object->selected = false;
        record.removed.push_back(std::move(object));
    }
}

void editOne(PlasmidDocument& document, ObjectBase* object, QWidget* parent) {
    PlasmidManager& plasmid = document.plasmid();
    auto record = std::make_unique<ChangeRecord>();
    record->change = DocumentChange::EditItem;
    record->object = object;
    record->oldBounds = areaOf(*object);
    // Any edit except one of a plain text may move markers, and the record notes that.
    record->markersMoved = object->kind() != ObjectKind::Text;
    auto undo = std::make_unique<ChangeObjectsCommand>(document, QStringLiteral("Edit Item"));
    // editObject's result says whether the object stayed in the plasmid; confirmed, set in the
    // callback, says whether the user pressed OK.
    bool confirmed = false;
    const bool kept = plasmid.editObject(object, [&confirmed, parent](ObjectBase& edited) {
        confirmed = editObjectProperties(edited, parent);
        return confirmed;
    });
    // On Cancel the undo command and the record built above are dropped without being pushed.
    if (!confirmed)
        return;
    if (kept) {
        record->newBounds = areaOf(*object);
    } else {
        record->object = nullptr;
        takeRejected(plasmid, *record);
    }
    document.push(std::move(undo), std::move(record));
}

void editFontOfMany(PlasmidDocument& document, const std::vector<ObjectBase*>& selected,
                    QWidget* parent) {
    // The font sheet starts from the first selected object's font, and that object has to be a
    // TextObject or derived from one; otherwise a message is shown and nothing changes.
    auto* first = dynamic_cast<TextObject*>(selected.front());
    if (first == nullptr) {
        showEditObjectError(parent);
        return;
    }
    FontDescr font = first->font;
    if (!editFontSheet(font, parent))
        return;
    PlasmidManager& plasmid = document.plasmid();
    auto undo = std::make_unique<ChangeObjectsCommand>(document, QStringLiteral("Edit Font"));
    auto record = std::make_unique<ChangeRecord>();
    record->change = DocumentChange::EditItem;
    bool labelsMove = false;
    // Objects that are not TextObjects are skipped. A plain text re-anchors its own box, while any
    // other kind is a label whose move needs the whole layout redone once, after the loop.
    for (ObjectBase* object : selected) {
        auto* text = dynamic_cast<TextObject*>(object);
        if (text == nullptr)
            continue;
        record->oldBounds = record->oldBounds.united(areaOf(*object));
        text->font = font;
        if (object->kind() == ObjectKind::Text)
            text->reanchorBounds(plasmid.measurer());
        else
            labelsMove = true;
    }
    if (labelsMove) {
        plasmid.recomputeAllArcs();
        plasmid.layoutAllLabels();
    }
    // The new area is gathered after the layout, so labels that moved are covered.
    for (ObjectBase* object : selected)
        record->newBounds = record->newBounds.united(areaOf(*object));
    record->markersMoved = labelsMove;
    document.push(std::move(undo), std::move(record));
}

std::unique_ptr<ObjectBase> makeObject(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Marker:
        return std::make_unique<MarkerObject>();
    case ObjectKind::Arc:
        return std::make_unique<ArcObject>();
    case ObjectKind::Text:
        // Text breaks out to the fallback below, which also catches any kind value outside the
        // enum.
        break;
    }
    return std::make_unique<TextObject>();
}

} // namespace

void editSelection(PlasmidDocument& document, QWidget* parent) {
    const std::vector<ObjectBase*> selected = document.plasmid().selectedObjects();
    if (selected.empty())
        return;
    if (selected.size() == 1)
        editOne(document, selected.front(), parent);
    else
        editFontOfMany(document, selected, parent);
}

ObjectBase* addNewObject(PlasmidDocument& document, ObjectKind kind, QWidget* parent) {
    PlasmidManager& plasmid = document.plasmid();
    // Markers and arcs need a sequence, but text can be added to an empty plasmid.
    if (kind != ObjectKind::Text && !plasmid.sequence)
        return nullptr;
    std::unique_ptr<ObjectBase> object = makeObject(kind);
    // A new text starts at the centre of the map; markers and arcs are placed by the layout.
    object->bounds = Rect{plasmid.center.x, plasmid.center.y, plasmid.center.x, plasmid.center.y};
    std::unique_ptr<ObjectBase> edited = plasmid.editNewObject(
        std::move(object), [parent](ObjectBase& o) { return editObjectProperties(o, parent); });
    if (!edited)
        return nullptr;
    // addObject returns null when the layout refuses the object; the refused objects are then
    // taken out and dropped.
    ObjectBase* added = document.addObject(std::move(edited));
    if (added == nullptr)
        plasmid.takeRejectedObjects(); // refused by the layout, which showed why
    return added;
}

bool editPlasmidOptions(PlasmidDocument& document, QWidget* parent) {
    PlasmidManager& plasmid = document.plasmid();
    // The sheet works on a copy, so Cancel leaves the plasmid untouched.
    PlasmidOptions options = plasmid.options;
    if (!runPlasmidOptionsSheet(options, parent))
        return false;
    // The undo command is built while the old options are still in place, before the assignment
    // below.
    auto undo = std::make_unique<ChangePlasmidOptionsCommand>(document);
    plasmid.options = options;
    plasmid.recomputeAllArcs();
    plasmid.layoutAllLabels();
    document.push(std::move(undo));
    return true;
}

} // namespace orbicle
