/*
 * Keeps the owning object list and routes changes through the objectChanging and objectChanged
 * hooks. Public add, remove and edit calls report each change, while the quiet helpers move
 * objects without reports. adopt runs for each object that joins the list or is edited new.
 */
#include "core/model/object_manager.h"

#include <algorithm>

namespace orbicle {

// Does nothing here; it is virtual, so a derived list can prepare each object that joins.
void ObjectManager::adopt(ObjectBase& object) {
    (void)object;
}

ObjectBase* ObjectManager::addObject(std::unique_ptr<ObjectBase> object) {
    ObjectBase* raw = object.get();
    // Appended before objectChanged, so the hook finds the object already in the list.
    appendQuietly(std::move(object));
    objectChanged(raw);
    return raw;
}

void ObjectManager::appendQuietly(std::unique_ptr<ObjectBase> object) {
    adopt(*object);
    objects_.push_back(std::move(object));
}

std::unique_ptr<ObjectBase> ObjectManager::takeQuietly(std::size_t index) {
    std::unique_ptr<ObjectBase> object = std::move(objects_[index]);
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    // Cleared so the object no longer points at a list that does not hold it.
    object->owner = nullptr;
    return object;
}

std::unique_ptr<ObjectBase> ObjectManager::removeObject(ObjectBase* object) {
    const int index = indexOf(object);
    if (index < 0)
        return nullptr;
    std::unique_ptr<ObjectBase> taken = takeQuietly(static_cast<std::size_t>(index));
    // The hook is called with an object already out of the list.
    objectChanged(taken.get());
    return taken;
}

void ObjectManager::clear() {
    objects_.clear();
}

std::vector<std::unique_ptr<ObjectBase>> ObjectManager::cloneObjects() const {
    std::vector<std::unique_ptr<ObjectBase>> copies;
    copies.reserve(objects_.size());
    for (const auto& object : objects_)
        copies.push_back(object->clone());
    return copies;
}

void ObjectManager::swapObjects(std::vector<std::unique_ptr<ObjectBase>>& objects) {
    // After the swap, objects holds the old list: new members are adopted and the old ones lose
    // their owner.
    objects_.swap(objects);
    for (const auto& object : objects_)
        adopt(*object);
    for (const auto& object : objects)
        object->owner = nullptr;
}

int ObjectManager::indexOf(const ObjectBase* object) const {
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].get() == object)
            return static_cast<int>(i);
    return -1;
}

void ObjectManager::setSelected(ObjectBase* object, bool selected) {
    if (indexOf(object) >= 0)
        object->selected = selected;
}

ObjectBase* ObjectManager::firstSelected() const {
    for (const auto& object : objects_)
        if (object->selected)
            return object.get();
    return nullptr;
}

std::vector<ObjectBase*> ObjectManager::selectedObjects() const {
    std::vector<ObjectBase*> selected;
    for (const auto& object : objects_)
        if (object->selected)
            selected.push_back(object.get());
    return selected;
}

std::unique_ptr<ObjectBase> ObjectManager::editNewObject(std::unique_ptr<ObjectBase> object,
                                                         const ObjectEditor& editor) {
    // Adopted before the editor runs, though not in the list; on cancel the object is destroyed as
    // the unique_ptr goes.
    adopt(*object);
    if (!editor(*object))
        return nullptr;
    return object;
}

ObjectBase* ObjectManager::editAndAddNewObject(std::unique_ptr<ObjectBase> object,
                                               const ObjectEditor& editor) {
    std::unique_ptr<ObjectBase> edited = editNewObject(std::move(object), editor);
    if (!edited)
        return nullptr;
    return addObject(std::move(edited));
}

bool ObjectManager::editObject(ObjectBase* object, const ObjectEditor& editor) {
    if (indexOf(object) < 0)
        return false;
    // objectChanging always runs, but objectChanged runs only when the editor confirms, so a
    // cancelled edit gets a before-hook with no after-hook.
    objectChanging(object);
    if (editor(*object))
        objectChanged(object);
    // Checked again because the editor or the hooks may have taken the object out of the list.
    return indexOf(object) >= 0;
}

bool ObjectManager::editObjectAt(std::size_t index, const ObjectEditor& editor) {
    if (index >= objects_.size())
        return false;
    return editObject(objects_[index].get(), editor);
}

} // namespace orbicle
