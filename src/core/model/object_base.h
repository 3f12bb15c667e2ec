#pragma once

#include "core/model/geometry_types.h"
#include "core/model/object_kind.h"

#include <memory>
#include <string>

namespace orbicle {

class PlasmidManager;

/// A map object: a label box in map units and the flags every object has.
class ObjectBase {
  public:
    virtual ~ObjectBase() = default;

    virtual std::unique_ptr<ObjectBase> clone() const = 0;
    virtual ObjectKind kind() const = 0;
    /// One line for the status bar.
    virtual std::string describe() const;
    virtual bool hitTest(Point point) const { return bounds.contains(point); }
    virtual bool isText() const { return false; }
    /// The whole area the object covers when drawn.
    virtual Rect getBounds() const { return bounds; }

    Rect bounds;
    bool automatic = false;
    bool selected = false;           ///< never stored
    PlasmidManager* owner = nullptr; ///< set while the object is in a plasmid's list

    ObjectBase& operator=(const ObjectBase&) = delete;

  protected:
    ObjectBase() = default;
    ObjectBase(const ObjectBase& other)
        : bounds(other.bounds), automatic(other.automatic), selected(other.selected) {}
};

} // namespace orbicle
