#pragma once

#include "core/model/geometry_types.h"
#include "core/model/object_base.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orbicle {

/// Document notification codes sent to the views.
enum NotificationCode : std::int32_t {
    kNotifyRevert = 6,
    kNotifyObjectAdded = 100,
    kNotifyObjectRemoved = 101,
    kNotifyObjectChanged = 102,
    kNotifySelectionChanged = 103,
    kNotifyRepaintObject = 104,
    kNotifyTextsMoved = 105,
    kNotifyEditItem = 106,
    kNotifyObjectsDeleted = 107,
    kNotifyDeferBegin = 108,
    kNotifyDeferEnd = 109,
    kNotifyPageArea = 110,
    kNotifyPlasmidChanged = 199
};

/// What a change notification tells the views: the object, the areas to repaint, and the
/// objects the change took out of the plasmid (owned here until the next record replaces it).
struct TObjectChangedData {
    std::int32_t code = 0;
    ObjectBase* object = nullptr;
    TRect oldBounds;
    TRect newBounds;
    std::vector<std::unique_ptr<ObjectBase>> removed;
    std::vector<std::unique_ptr<ObjectBase>> added;
    bool markersMoved = false;
};

} // namespace orbicle
