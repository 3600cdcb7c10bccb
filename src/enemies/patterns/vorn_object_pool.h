// Recycles pattern bullets. Unlike the game's pool it needs no hand-back: whatever is switched off,
// by anyone, is free.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "enemies/patterns/vorn_singleton.h"

class VornObjectPool final : public VornSingleton<VornObjectPool> {
public:
    /// Placed and switched on. Null for an empty or unknown template.
    SceneObject* GetPooledObject(std::string_view templateName, Vector2 position, float angle,
                                 bool forceInstantiate = false);
    static void ReleasePooledObject(SceneObject& object, bool destroy = false);

private:
    struct Shelf {
        std::string templateName;
        std::vector<Ref<SceneObject>> objects;
        /// Bullets come back roughly in the order they left, so the search goes on from here.
        std::size_t next = 0;

        SceneObject* FindFree();
    };

    Shelf& ShelfFor(std::string_view templateName);

    std::vector<Shelf> shelves;
};
