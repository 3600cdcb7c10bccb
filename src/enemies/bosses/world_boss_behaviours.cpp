/*
 * Runs the world bosses by time alone. One component loops through warning, dive and return for a
 * random minion; another compares the battle's clock with fixed limits each frame and switches
 * guns when the result changes; the last waits once, then repeats a laser cycle.
 */
#include "enemies/bosses/world_boss_behaviours.h"

#include "battle/hud/time_controller.h"
#include "enemies/bosses/boss_behaviours.h"
#include "engine/math/random.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float DIVE_Y = -4.5f;
constexpr float DIVE_SECONDS = 1.4f;
constexpr int FIRST_GUNS_UNTIL_SECOND = 60;
constexpr int SECOND_GUNS_UNTIL_SECOND = 150;
constexpr float LASER_REST_SECONDS = 6;
constexpr float LASER_SECONDS = 3.78f;

BossWorldGunController::GunBossWorld GunsAt(int second) {
    using enum BossWorldGunController::GunBossWorld;
    // The limits are inclusive: second 60 still has the first guns and 61 the second, which last
    // through 150.
    if (second <= FIRST_GUNS_UNTIL_SECOND) {
        return State1;
    }
    return second <= SECOND_GUNS_UNTIL_SECOND ? State2 : State3;
}

}  // namespace

Sequence BossWorldCup::Cycle() {
    while (true) {
        const int lane = Random::Int(0, std::ssize(miniBoss));
        const Ref<SceneObject> diver = miniBoss[lane];
        SetAllActive({laneWarnings[lane]}, true);
        co_await Seconds(timeDelayAtt);
        SetAllActive({laneWarnings[lane]}, false);
        Tween::MoveY(*diver, DIVE_Y, DIVE_SECONDS);
        // Counted from the start of the dive, which runs meanwhile. Under 1.4 seconds, the return
        // begins before the dive has ended.
        co_await Seconds(timeDurationAtt);
        Tween::MoveY(*diver, WAITING_Y, DIVE_SECONDS);
        co_await Seconds(timeNextAtt);
    }
}

void BossWorldGunController::OnFrame() {
    if (!timeController) {
        timeController = TimeController::Existing();
    }
    // Without a clock the time counts as 0, which gives the first guns.
    const GunBossWorld due = GunsAt(timeController ? timeController->timebonus : 0);
    // The initial Noting is never due, so the first frame always sets the guns and the animator.
    if (due == GunState) {
        return;
    }
    GunState = due;
    Object().Require<Animator>().SetInt("State", static_cast<int>(due) - 1);
    Gun1->SetActive(due == GunBossWorld::State1);
    SetAllActive(Gun2, due == GunBossWorld::State2);
    SetAllActive(Gun3, due == GunBossWorld::State3);
}

void BossWorldGunController1::OnFirstFrame() {
    Schedule("ChangeGuns", FIRST_GUNS_UNTIL_SECOND, [this] { Start(LaserCycle()); });
}

Sequence BossWorldGunController1::LaserCycle() {
    while (true) {
        // Matters only on the first round; later ones find the guns already changed.
        Gun1->SetActive(false);
        SetAllActive(Gun2, true);
        co_await Seconds(LASER_REST_SECONDS);
        Object().Require<Animator>().SetInt("NextState", 1);
        Lazer->SetActive(true);
        co_await Seconds(LASER_SECONDS);
        Object().Require<Animator>().SetInt("NextState", 2);
    }
}
