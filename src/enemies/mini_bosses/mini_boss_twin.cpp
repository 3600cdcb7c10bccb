/*
 * Runs two linked bodies through one attack loop: they come down, spread apart, close in on a
 * random x, strike with lightning and spread again. `Attack` keeps the time as a sequence, while
 * `OnFrame` watches for a lost half and cuts the loop short. Tweens finish on their own time, so
 * the steps they lead to check `IsWhole` again.
 */
#include "enemies/mini_bosses/mini_boss_twin.h"

#include "battle/flow/hostile_sounds.h"
#include "core/state/game_state.h"
#include "enemies/basic/enemy.h"
#include "enemies/effects/thunder_effect.h"
#include "enemies/mini_bosses/mini_bosses.h"
#include "engine/math/random.h"

namespace {

constexpr float SPREAD_X = 3;
constexpr float STRIKE_GAP = 0.65f;
constexpr float MOVE_SECONDS = 1;

}  // namespace

void MiniBossTwin::OnFirstFrame() {
    if (IsWhole()) {
        auto& first = enemy1->Require<Enemy>();
        first.hp = RaisedMiniBossHp(first.hp);
        // The second half's own hit points are overwritten, so both start equal and the raise is
        // applied once.
        enemy2->Require<Enemy>().hp = first.hp;
    }
    Start(Attack());
}

void MiniBossTwin::OnFrame() {
    // The link also marks that the attack is still running. Switching it off here makes the
    // shutdown happen once, and a half lost during `delaySpawn` is dealt with as soon as the link
    // comes on.
    if (!IsWhole() && lineThunder->IsActiveSelf()) {
        HideLightning();
        lineThunder->SetActive(false);
        StopAllSequences();
    }
    if (!enemy1 && !enemy2) {
        Object().Destroy();
    }
}

Sequence MiniBossTwin::Attack() {
    co_await Seconds(delaySpawn);
    lineThunder->SetActive(true);
    // The loop below does not wait for this two-second descent, so `timeDelayAttack` is already
    // counting while the pair comes down.
    Tween::MoveY(*groupTrans, posStart, 2).OnComplete(*this, [this] { Spread(); });
    while (true) {
        const float randomX = Random::Float(-SPREAD_X, SPREAD_X);
        co_await Seconds(timeDelayAttack);
        // A half may have died during the wait, and both are dereferenced below.
        if (!IsWhole()) {
            co_return;
        }
        CloseIn(*enemy1, randomX, thunderAttack1);
        // The second half stops 0.65 from the first, on the side toward the centre: a spot of 2
        // puts it at 1.35, and -2 at -1.35. That keeps it inside the spread.
        CloseIn(*enemy2, randomX + (randomX >= 0 ? -STRIKE_GAP : STRIKE_GAP), thunderAttack2);
        // Counted from the start of the one-second approach, so the lightning shows for about one
        // second.
        co_await Seconds(2);
        HideLightning();
        Spread();
    }
}

void MiniBossTwin::Spread() {
    if (IsWhole()) {
        Tween::MoveX(*enemy1, -SPREAD_X, MOVE_SECONDS);
        Tween::MoveX(*enemy2, SPREAD_X, MOVE_SECONDS);
    }
}

void MiniBossTwin::CloseIn(SceneObject& half, float x, Ref<ThunderEffect> thunder) {
    // The callback runs after this call has returned, so it holds its own `thunder` reference.
    Tween::MoveX(half, x, MOVE_SECONDS).OnComplete(*this, [this, thunder] {
        if (IsWhole()) {
            thunder->Object().SetActive(true);
            thunder->Setup(thunder->m_StartObject->Position(), thunder->m_EndObject->Position());
            HostileSounds::PlaySoundFx(GAMESTATE::SOUND_TWIN_LASER);
        }
    });
}

void MiniBossTwin::HideLightning() {
    for (const Ref<ThunderEffect>& thunder : {thunderAttack1, thunderAttack2}) {
        if (thunder) {
            thunder->Object().SetActive(false);
        }
    }
}
