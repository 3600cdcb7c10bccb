/*
 * Two of the effects start a sequence in `OnEnable` that waits and then despawns their object, and
 * `CritTxt` despawns its own when its rise is complete. `AutoDisable` instead counts down frame by
 * frame and only switches its object off, without going through `PoolUtils`.
 */
#include "core/pools/timed_effects.h"

#include <string>

#include "core/pools/pool_utils.h"
#include "engine/motion/tween.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace {

constexpr float BLACK_HOLE_SECONDS = 3;
constexpr float CRIT_RISE_UNITS = 1;
constexpr float CRIT_RISE_SECONDS = 0.7f;

Sequence ReleaseAfter(Ref<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    PoolUtils::Despawn(*object);
}

}  // namespace

void EffectRelease::OnEnable() {
    Start(ReleaseAfter(Object(), waitHide));
}

void BlackHole::OnEnable() {
    trap->SetLocalScale({Object().Position().x > 0 ? -1 : 1, 1});
    Start(ReleaseAfter(Object(), BLACK_HOLE_SECONDS));
}

void AutoDisable::SetLifeTime(float seconds) {
    lifeTime = seconds;
    currentLifeTime = seconds;
}

void AutoDisable::OnFrame() {
    // At 0 or a little below, the time is up, and the object goes off one frame after the
    // countdown ran out. NEVER, which is -1, fails both tests and leaves the object on.
    if (currentLifeTime > 0) {
        currentLifeTime -= Time::Delta();
    } else if (currentLifeTime > NEVER) {
        Object().SetActive(false);
    }
}

void CritTxt::SetText(std::string_view txt) {
    Object().Require<Text>().SetText("!" + std::string(txt));
    Tween::MoveY(Object(), Object().Position().y + CRIT_RISE_UNITS, CRIT_RISE_SECONDS)
        .OnComplete(*this, [this] { EndShow(); });
}

void CritTxt::EndShow() {
    PoolUtils::Despawn(Object());
}
