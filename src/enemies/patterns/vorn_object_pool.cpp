/*
 * Keeps a shelf of bullets per template and builds a new one when a shelf has none free or the
 * caller insists. An object's active flag is the only record of its use, so releasing just
 * switches it off. Shelves do not shrink: entries whose object is gone stay and are passed over.
 */
#include "enemies/patterns/vorn_object_pool.h"

#include <algorithm>

#include "engine/scene/templates.h"

SceneObject* VornObjectPool::GetPooledObject(std::string_view templateName, Vector2 position,
                                             float angle, bool forceInstantiate) {
    if (templateName.empty()) {
        return nullptr;
    }
    SceneObject* object = forceInstantiate ? nullptr : ShelfFor(templateName).FindFree();
    if (!object) {
        object = Templates::Build(templateName, &Object());
        if (!object) {
            return nullptr;
        }
        ShelfFor(templateName).objects.emplace_back(object);
    }
    // Placed before it is switched on, so it does not come alive at its old spot.
    object->SetPosition(position);
    object->SetAngle(angle);
    object->SetActive(true);
    return object;
}

void VornObjectPool::ReleasePooledObject(SceneObject& object, bool destroy) {
    if (destroy) {
        object.Destroy();
    } else {
        object.SetActive(false);
    }
}

VornObjectPool::Shelf& VornObjectPool::ShelfFor(std::string_view templateName) {
    const auto found = std::ranges::find(shelves, templateName, &Shelf::templateName);
    if (found != shelves.end()) {
        return *found;
    }
    // The reference holds only until another shelf is added, as the vector may then move its
    // elements.
    return shelves.emplace_back(Shelf{.templateName = std::string(templateName)});
}

SceneObject* VornObjectPool::Shelf::FindFree() {
    for (std::size_t tried = 0; tried < objects.size(); ++tried) {
        // Steps on before looking, so the last one handed out is tried last: with 3 objects and
        // `next` at 2, the order is 0, 1, 2.
        next = next + 1 < objects.size() ? next + 1 : 0;
        SceneObject* object = objects[next].Get();
        if (object && !object->IsActiveSelf()) {
            return object;
        }
    }
    return nullptr;
}
