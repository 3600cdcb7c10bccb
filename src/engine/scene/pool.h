// Recycles objects by template name, so that a battle allocates nothing once it is warm. A pool is
// a component and dies with its scene; the objects it makes start as its children.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

class Pool final : public Component {
public:
    /// The pool of that name in this scene, made on first use.
    static Pool& Named(std::string_view name);

    /// Makes sure that `count` objects of the template have been built.
    void Preload(std::string_view templateName, int count);
    /// Places an object in the world and switches it on. It keeps the parent, scale and state that
    /// it was returned with. Null, after a log line, for an unknown template.
    SceneObject* Spawn(std::string_view templateName, Vector2 position, float angle = 0);
    /// As `Spawn`, but left off, to be set up before its `OnEnable`.
    SceneObject* Take(std::string_view templateName);

    /// Switches an object off, cancels its own and its descendants' sequences, scheduled calls and
    /// tweens, and hands it back to the pool that made it. An object that no pool made is only
    /// switched off; a second return is harmless.
    static void Despawn(SceneObject& object);
    /// After game seconds, unless it has been returned by then.
    static void DespawnAfter(SceneObject& object, float seconds);
    static bool IsPooled(const SceneObject& object);
    /// Goes up with every spawn: tells one life of a pooled object from the next.
    static std::uint32_t SpawnCount(const SceneObject& object) { return object.spawnCount; }

private:
    struct Shelf {
        std::string templateName;
        int built = 0;
        std::vector<Ref<SceneObject>> ready;
        /// Returned in the step `restingSince`. Whoever returned one may still be reading it, so
        /// it is not handed out again before the next step.
        std::vector<Ref<SceneObject>> resting;
        std::int64_t restingSince = 0;

        void WakeResting();
    };

    int ShelfFor(std::string_view templateName);
    SceneObject* Make(int shelf);

    std::vector<Shelf> shelves;
};
