#pragma once

#include "core/model/object_base.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace orbicle {

/// Opens an object's property editor; returns true when the user confirmed the edit.
using ObjectEditor = std::function<bool(ObjectBase&)>;

/// The ordered, owning list of map objects. List order is drawing order and file order.
class ObjectManager {
  public:
    ObjectManager() = default;
    ObjectManager(const ObjectManager&) = delete;
    ObjectManager& operator=(const ObjectManager&) = delete;
    virtual ~ObjectManager() = default;

    /// Takes ownership, sets the owner, appends and reports the change. Returns the object.
    ObjectBase* addObject(std::unique_ptr<ObjectBase> object);
    /// Takes the object out without destroying it and hands it back; null when not present.
    std::unique_ptr<ObjectBase> removeObject(ObjectBase* object);
    /// Destroys every object.
    void clear();
    int indexOf(const ObjectBase* object) const;
    void setSelected(ObjectBase* object, bool selected);
    ObjectBase* firstSelected() const;
    std::vector<ObjectBase*> selectedObjects() const;

    /// Copies of every object, in list order (for keeping a state to return to).
    std::vector<std::unique_ptr<ObjectBase>> cloneObjects() const;
    /// Exchanges the whole list with `objects` without reporting a change: the objects given
    /// join this list, the ones handed back leave it without an owner.
    void swapObjects(std::vector<std::unique_ptr<ObjectBase>>& objects);

    std::size_t objectCount() const { return objects_.size(); }
    ObjectBase* objectAt(std::size_t index) const { return objects_[index].get(); }
    const std::vector<std::unique_ptr<ObjectBase>>& objects() const { return objects_; }

    /// Runs the editor on a new object; on cancel the object is destroyed and null returned.
    virtual std::unique_ptr<ObjectBase> editNewObject(std::unique_ptr<ObjectBase> object,
                                                      const ObjectEditor& editor);
    /// As editNewObject, and on confirmation adds the object. Returns it, or null.
    ObjectBase* editAndAddNewObject(std::unique_ptr<ObjectBase> object, const ObjectEditor& editor);
    /// Edits an object of the list; returns whether it is still in the list afterwards.
    bool editObject(ObjectBase* object, const ObjectEditor& editor);
    bool editObjectAt(std::size_t index, const ObjectEditor& editor);

    /// Called before an object of the list is changed.
    virtual void objectChanging(ObjectBase* object) { (void)object; }
    /// Called after an object was added, removed or edited, and with null after bulk changes.
    virtual void objectChanged(ObjectBase* object) { (void)object; }

  protected:
    /// Gives the object to the list without reporting a change (file reading, bulk moves).
    void appendQuietly(std::unique_ptr<ObjectBase> object);
    /// Takes the object at index out without reporting a change.
    std::unique_ptr<ObjectBase> takeQuietly(std::size_t index);
    virtual void adopt(ObjectBase& object);

    std::vector<std::unique_ptr<ObjectBase>> objects_;
};

} // namespace orbicle
