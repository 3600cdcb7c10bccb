#include "enemies/effects/effect_life.h"

#include "engine/scene/pool.h"

void EffectLife::OnEnable() {
    // Whoever spawned it last may have enlarged it.
    if (Pool::IsPooled(Object())) {
        Object().SetLocalScale(1);
    }
    Start(End());
}

Sequence EffectLife::End() {
    co_await Seconds(seconds);
    if (Pool::IsPooled(Object())) {
        Pool::Despawn(Object());
    } else {
        Object().Destroy();
    }
}
