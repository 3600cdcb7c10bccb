/*
 * Spawns from the shared pool unless a key names another one, and hands objects back through the
 * pool's static functions. Both ways of returning pass over an object that is already switched
 * off.
 */
#include "core/pools/pool_utils.h"

#include "engine/scene/pool.h"

namespace {

// Remembered because bullets ask for it hundreds of times a second.
Pool& SharedPool() {
    static Ref<Pool> pool;
    // The pool dies with its scene, so the reference is tested at each call and looked up again by
    // name when it is empty.
    if (!pool) {
        pool = Pool::Named(PoolUtils::POOL_KEY);
    }
    return *pool;
}

}  // namespace

SceneObject* PoolUtils::Spawn(std::string_view templateName, Vector2 position, float angle,
                              std::string_view poolKey) {
    Pool& pool = poolKey.empty() ? SharedPool() : Pool::Named(poolKey);
    return pool.Spawn(templateName, position, angle);
}

void PoolUtils::Despawn(SceneObject& object, bool resetParent) {
    // Returning here also leaves the parent as it is, even with `resetParent`.
    if (!object.IsActiveSelf()) {
        return;
    }
    if (resetParent) {
        object.SetParent(&SharedPool().Object());
    }
    Pool::Despawn(object);
}

void PoolUtils::Despawn(SceneObject& object, float seconds) {
    // The state is tested at the call, not when the seconds are over.
    if (object.IsActiveSelf()) {
        Pool::DespawnAfter(object, seconds);
    }
}

void PoolUtils::AddToPool(std::string_view templateName, int preloadCount) {
    SharedPool().Preload(templateName, preloadCount);
}
