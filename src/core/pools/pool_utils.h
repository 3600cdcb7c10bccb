// The game's one way to its pool of bullets, enemies, bonuses and effects. Objects are asked for by
// template name and handed back instead of being destroyed; the pool dies with its scene.
#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

class PoolUtils {
public:
    static constexpr std::string_view POOL_KEY = "Pools";

    /// Null, after a log line, for an unknown template. An empty `poolKey` is the shared pool.
    static SceneObject* Spawn(std::string_view templateName, Vector2 position, float angle = 0,
                              std::string_view poolKey = {});
    /// The same, answering the spawned object's `T`.
    template <class T>
    static T* Spawn(std::string_view templateName, Vector2 position, float angle = 0,
                    std::string_view poolKey = {}) {
        SceneObject* object = Spawn(templateName, position, angle, poolKey);
        return object ? object->Get<T>() : nullptr;
    }

    /// Does nothing to an object that is switched off, so a second return is harmless.
    /// `resetParent` first moves it back under the pool, for objects that were attached to others.
    static void Despawn(SceneObject& object, bool resetParent = false);
    /// After game seconds.
    static void Despawn(SceneObject& object, float seconds);

    /// Builds `preloadCount` objects now, so that the first spawns cost nothing.
    static void AddToPool(std::string_view templateName, int preloadCount);
};
