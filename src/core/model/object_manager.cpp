#include "core/model/object_manager.h"

#include <algorithm>

namespace orbicle {

void ObjectManager::Adopt(ObjectBase& object) {
    (void)object;
}

ObjectBase* ObjectManager::AddObject(std::unique_ptr<ObjectBase> object) {
    ObjectBase* raw = object.get();
    AppendQuietly(std::move(object));
    ObjectChanged(raw);
    return raw;
}

void ObjectManager::AppendQuietly(std::unique_ptr<ObjectBase> object) {
    Adopt(*object);
    objects_.push_back(std::move(object));
}

std::unique_ptr<ObjectBase> ObjectManager::TakeQuietly(std::size_t index) {
    std::unique_ptr<ObjectBase> object = std::move(objects_[index]);
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    object->owner = nullptr;
    return object;
}

std::unique_ptr<ObjectBase> ObjectManager::RemoveObject(ObjectBase* object) {
    const int index = IndexOf(object);
    if (index < 0)
        return nullptr;
    std::unique_ptr<ObjectBase> taken = TakeQuietly(static_cast<std::size_t>(index));
    ObjectChanged(taken.get());
    return taken;
}

void ObjectManager::Clear() {
    objects_.clear();
}

std::vector<std::unique_ptr<ObjectBase>> ObjectManager::CloneObjects() const {
    std::vector<std::unique_ptr<ObjectBase>> copies;
    copies.reserve(objects_.size());
    for (const auto& object : objects_)
        copies.push_back(object->Clone());
    return copies;
}

void ObjectManager::SwapObjects(std::vector<std::unique_ptr<ObjectBase>>& objects) {
    objects_.swap(objects);
    for (const auto& object : objects_)
        Adopt(*object);
    for (const auto& object : objects)
        object->owner = nullptr;
}

int ObjectManager::IndexOf(const ObjectBase* object) const {
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i].get() == object)
            return static_cast<int>(i);
    return -1;
}

void ObjectManager::SetSelected(ObjectBase* object, bool selected) {
    if (IndexOf(object) >= 0)
        object->selected = selected;
}

ObjectBase* ObjectManager::FirstSelected() const {
    for (const auto& object : objects_)
        if (object->selected)
            return object.get();
    return nullptr;
}

std::vector<ObjectBase*> ObjectManager::SelectedObjects() const {
    std::vector<ObjectBase*> selected;
    for (const auto& object : objects_)
        if (object->selected)
            selected.push_back(object.get());
    return selected;
}

std::unique_ptr<ObjectBase> ObjectManager::EditNewObject(std::unique_ptr<ObjectBase> object,
                                                         const ObjectEditor& editor) {
    Adopt(*object);
    if (!editor(*object))
        return nullptr;
    return object;
}

ObjectBase* ObjectManager::EditAndAddNewObject(std::unique_ptr<ObjectBase> object,
                                               const ObjectEditor& editor) {
    std::unique_ptr<ObjectBase> edited = EditNewObject(std::move(object), editor);
    if (!edited)
        return nullptr;
    return AddObject(std::move(edited));
}

bool ObjectManager::EditObject(ObjectBase* object, const ObjectEditor& editor) {
    if (IndexOf(object) < 0)
        return false;
    ObjectChanging(object);
    if (editor(*object))
        ObjectChanged(object);
    return IndexOf(object) >= 0;
}

bool ObjectManager::EditObjectAt(std::size_t index, const ObjectEditor& editor) {
    if (index >= objects_.size())
        return false;
    return EditObject(objects_[index].get(), editor);
}

} // namespace orbicle
