/*
 * Slides a pair of shielding wings from side to side and folds them away after a countdown.
 * SetInfo resets the object for one showing, OnFrame then counts down in whole seconds and turns
 * the sweep at each edge, and HideWings ends it. They share timeCooldown, the collider and the
 * object's active state.
 */
#include "player/mini_ships/drone_wings.h"

#include "core/pools/pool_utils.h"
#include "engine/math/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace {

constexpr float EDGE_X = 2.2f;
/// The first sweep aims a little beyond the edge, to be sure of reaching it.
constexpr float FIRST_SWEEP_X = 2.21f;
constexpr float HEIGHT = -1.5f;
constexpr float SWEEP_SECONDS = 3;
/// Longer than the folding, so that it starts only once.
constexpr float COUNT_WHILE_FOLDING = 20;

}  // namespace

void DroneWings::SetInfo(float time) {
    if (Object().IsActiveSelf()) {
        Object().SetActive(false);
        PoolUtils::Spawn("EffHitBull8", Object().Position());
    }
    firstMove = false;
    timeCooldown = time;
    box->SetEnabled(true);
    // A sweep left from the last showing would otherwise drag the wings away from their new place.
    Tween::KillAll(Object());
    Object().SetPosition({Random::Float(-EDGE_X, EDGE_X), HEIGHT});
    Object().SetActive(true);
    Tween::MoveX(Object(), EDGE_X, SWEEP_SECONDS);
}

void DroneWings::OnFrame() {
    sec -= Time::Delta();
    if (sec <= 0) {
        sec = 1;
        timeCooldown -= 1;
        if (timeCooldown <= 0) {
            Start(HideWings());
            timeCooldown = COUNT_WHILE_FOLDING;
        }
    }
    if (!std::exchange(firstMove, true)) {
        Tween::MoveX(Object(), FIRST_SWEEP_X, SWEEP_SECONDS);
    }
    const float x = Object().Position().x;
    if (std::abs(x) >= EDGE_X) {
        Tween::MoveX(Object(), -std::copysign(EDGE_X, x), SWEEP_SECONDS);
    }
}

Sequence DroneWings::HideWings() {
    // The box goes off as the folding starts, 1.2 seconds before the wings vanish, so SetInfo has
    // to switch it on again.
    box->SetEnabled(false);
    anim->SetTrigger("WingClose");
    co_await Seconds(FOLD_SECONDS);
    Object().SetActive(false);
}
