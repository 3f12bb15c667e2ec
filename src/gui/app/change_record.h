#pragma once

#include "core/model/geometry_types.h"
#include "core/model/object_base.h"
#include "gui/app/document_change.h"

#include <memory>
#include <vector>

namespace orbicle {

/// What a change notification tells the views: the object, the areas to repaint, and the
/// objects the change took out of the plasmid (owned here until the next record replaces it).
struct ChangeRecord {
    DocumentChange change = DocumentChange::None;
    ObjectBase* object = nullptr;
    Rect oldBounds;
    Rect newBounds;
    std::vector<std::unique_ptr<ObjectBase>> removed;
    std::vector<std::unique_ptr<ObjectBase>> added;
    bool markersMoved = false;
};

} // namespace orbicle
