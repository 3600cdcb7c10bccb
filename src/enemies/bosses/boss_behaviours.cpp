/*
 * Drives the bosses' habits by three means. `Boss120Controller` and `ctrl_gun` compare health in
 * each frame, `Boss128controller` and `BossLaserControl` loop over timed waits, and the guns of
 * `Boss128controller` follow the events of its clips.
 */
#include "enemies/bosses/boss_behaviours.h"

#include "enemies/basic/enemy.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float CALM_SCALE = 0.8f;
constexpr float SWOLLEN_SCALE = 0.9f;
constexpr float SWELL_DELAY_SECONDS = 1;
constexpr float SWELL_SECONDS = 0.3f;
constexpr float LASER_WARNING_SECONDS = 2;

struct StateTurn {
    float afterSeconds;
    int state;
};
// Each wait comes before its state: 1 is set at 35 seconds, 2 at 45 and 5 at 55, which then holds
// for 35 until 1 returns at 90.
constexpr StateTurn STATE_ROTATION[] = {{35, 1}, {10, 2}, {10, 5}};

struct GunSwitch {
    std::string_view onEvent;
    std::string_view offEvent;
    Ref<SceneObject> Boss128controller::*gun;
};
constexpr GunSwitch GUN_SWITCHES[] = {
    {"SetActivceGun1", "SetinActivceGun1", &Boss128controller::Gun1},
    {"SetActivceGun2", "SetinActivceGun2", &Boss128controller::Gun2},
    {"SetActivceGun3", "SetinActivceGun3", &Boss128controller::Gun3},
};

}  // namespace

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

void Boss120Controller::OnFirstFrame() {
    bossTrans->SetLocalScale(CALM_SCALE);
}

void Boss120Controller::OnFrame() {
    // Once the flag is set, later frames stop here, so the swell starts a single time even if
    // health rises and falls again.
    if (isChangeState || enemy->health() > enemy->maxHp / 2) {
        return;
    }
    Start(Swell());
    Object().Require<Animator>().SetBool("IsSpeed", true);
    isChangeState = true;
}

Sequence Boss120Controller::Swell() {
    co_await Seconds(SWELL_DELAY_SECONDS);
    Tween::Scale(*bossTrans, SWOLLEN_SCALE, SWELL_SECONDS);
}

Sequence Boss128controller::RotateStates() {
    while (true) {
        for (const StateTurn& turn : STATE_ROTATION) {
            co_await Seconds(turn.afterSeconds);
            Object().Require<Animator>().SetInt("State", turn.state);
        }
    }
}

void Boss128controller::OnAnimationEvent(const AnimationEvent& event) {
    for (const GunSwitch& entry : GUN_SWITCHES) {
        const Ref<SceneObject>& gun = this->*entry.gun;
        if (event.name == entry.onEvent) {
            gun->SetActive(true);
            gun->Require<VornShotCtrl>().StartShotRoutine();
        } else if (event.name == entry.offEvent) {
            gun->SetActive(false);
        }
    }
}

Sequence BossLaserControl::Cycle() {
    co_await Seconds(timeDelayStart);
    while (true) {
        // A turn lasts the warning, `timeLife` and `timeNextTurn` together: with 3 and 5 that is 2
        // + 3 + 5 = 10 seconds.
        obNotiLaser->SetActive(true);
        co_await Seconds(LASER_WARNING_SECONDS);
        obNotiLaser->SetActive(false);
        obLaser->SetActive(true);
        co_await Seconds(timeLife);
        obLaser->SetActive(false);
        co_await Seconds(timeNextTurn);
    }
}

void ctrl_gun::OnFirstFrame() {
    // The health at the first frame is the measure here, not the boss's `maxHp`.
    maxhp = currentBoss->health();
}

void ctrl_gun::OnFrame() {
    // Exactly half counts as wounded: of 100, 51 shows `Gun100` and 50 shows `Gun50`. Should
    // health rise past half, the sets swap back.
    const bool wounded = 2 * currentBoss->health() <= maxhp;
    SetAllActive(Gun100, !wounded);
    SetAllActive(Gun50, wounded);
}
