// The engine's own bookkeeping of objects and components: it owns their memory, decides when each
// hook is due and calls it. Game code has no business here.
#pragma once

#include <memory>
#include <span>

#include "engine/scene/scene_object.h"

class Lifecycle {
public:
    static SceneObject& Top();
    static SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    static int ObjectCount();

    /// Brings objects and their descendants in line with their flags. All are marked before any
    /// hook runs, so each hook sees the finished state.
    static void RefreshActivity(std::span<SceneObject* const> objects);
    static void RefreshActivity(SceneObject& object);
    /// Calls whichever of the creation, enable and disable hooks is due.
    static void Refresh(Component& component);

    static void DestroyLater(SceneObject& object);
    static void DestroyLater(Component& component);
    /// Every `OnDisable` runs before any `OnDestroy`, and references hold until all have run.
    static void DestroyNow(std::span<SceneObject* const> objects);

    static void RunFirstFrames();
    static void RunPhase(Phase phase);
    static void RunDestruction();
    /// Frees what was destroyed. No raw pointer to it may be in use.
    static void FreeDestroyed();

private:
    static void MarkActivity(SceneObject& object);
    static void SetLive(Component& component, bool live);
    static void Compact(Phase phase);
    static void Farewell(Component& component);
    static void FarewellAll(SceneObject& object);
    static void Retire(SceneObject& object);
};
