/*
 * Drives three large enemies, each by an endless sequence that alternates waits, animator flags
 * and attacks. On starting, each raises the hit points of the `Enemy` beside it for the
 * difficulty. They share `SpawnEnemy::count`, which each lowers on destruction if it had its first
 * frame, so every one of them must have been counted on by then.
 */
#include "enemies/mini_bosses/mini_bosses.h"

#include "battle/flow/game_manager.h"
#include "battle/waves/spawn_enemy.h"
#include "core/pools/pool_utils.h"
#include "enemies/basic/enemy.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "enemies/stones/stone_bullet.h"
#include "engine/math/random.h"
#include "engine/motion/animator.h"

namespace {

constexpr float HP_PER_DIFFICULTY = 0.25f;
constexpr std::string_view IS_ATTACK = "isAttack";

constexpr Vector2 THROWS[] = {{-1, 1}, {-1, -1}, {1, 1}, {1, -1}};
constexpr float THROW_REACH = 3.5f;

void RaiseHp(SceneObject& body) {
    auto& enemy = body.Require<Enemy>();
    enemy.hp = RaisedMiniBossHp(enemy.hp);
}

/// One that never got as far as its first frame was never counted on.
void CountOff(const Component& miniBoss) {
    if (miniBoss.HasHadFirstFrame()) {
        --SpawnEnemy::count;
    }
}

}  // namespace

float RaisedMiniBossHp(float hp) {
    // Without a game manager the difficulty is 0 and the hit points stay as they are. Each step
    // adds a quarter of the base: 100 at difficulty 2 becomes 150.
    const int difficulty = GameManager::Instance() ? GameManager::difficultLevelCampaign : 0;
    return hp * (1 + HP_PER_DIFFICULTY * static_cast<float>(difficulty));
}

void MiniBossMama::OnCreate() {
    // Read before any raise. `OnEnable` can run again, and raising from this value each time keeps
    // the increase from compounding.
    templateHp = Object().Require<Enemy>().hp;
}

void MiniBossMama::OnEnable() {
    // Loading a level switches it on more than once.
    Object().Require<Enemy>().hp = RaisedMiniBossHp(templateHp);
    Start(Attack());
}

void MiniBossMama::OnDestroy() {
    CountOff(*this);
}

Sequence MiniBossMama::Attack() {
    while (true) {
        co_await Seconds(cooldownAtt);
        anim->SetBool(IS_ATTACK, true);
        co_await Seconds(0.5f);
        ShowAttack(true);
        co_await Seconds(1);
        anim->SetBool(IS_ATTACK, false);
        // Runs beside the loop, so the hiding does not hold up the next cool-down. With a
        // cool-down of 3, the attacks show at 3.5 seconds, hide at 6.5 and show again at 8.
        Start(HideAttackLater());
    }
}

Sequence MiniBossMama::HideAttackLater() {
    co_await Seconds(2);
    ShowAttack(false);
}

void MiniBossMama::ShowAttack(bool shown) {
    fxAttack1->SetActive(shown);
    fxAttack2->SetActive(shown);
}

void MiniBossShit::OnFirstFrame() {
    // The only one of the three that counts itself on here. The other two leave that to their
    // `BossMove`, and having one as well would count this one twice.
    ++SpawnEnemy::count;
    RaiseHp(Object());
    Start(Attack());
}

void MiniBossShit::OnDestroy() {
    CountOff(*this);
}

Sequence MiniBossShit::Attack() {
    co_await Seconds(delaySpawn);
    // Not waited for, so `delayAttack` starts counting during the move.
    Tween::Move(Object(), posStart->Position(), 1.5f);
    // 3 - 1 is 2 and 3 - 2 is 1, so the step flips between the two guns for ever.
    for (int stepAttack = 1;; stepAttack = 3 - stepAttack) {
        co_await Seconds(delayAttack);
        animBoss->SetBool(IS_ATTACK, true);
        // The gun fires 1.2 seconds into the attack animation. A full round takes `delayAttack`
        // plus 1.7 seconds.
        co_await Seconds(1.2f);
        (stepAttack == 1 ? gun2 : gun1)->StartShotRoutine();
        co_await Seconds(0.5f);
        animBoss->SetBool(IS_ATTACK, false);
    }
}

void MiniBossStone::OnFirstFrame() {
    // Raised in place, with no stored base value, because this runs on the first frame and not on
    // each enabling.
    RaiseHp(Object());
    Start(Attack());
}

void MiniBossStone::OnDestroy() {
    CountOff(*this);
}

Sequence MiniBossStone::Attack() {
    while (true) {
        // At the top of the loop, this also ends the animation right after the fourth throw.
        anim->SetBool(IS_ATTACK, false);
        co_await Seconds(cooldownAtt);
        anim->SetBool(IS_ATTACK, true);
        for (const Vector2& side : THROWS) {
            // Waits before each throw, so the four rocks leave 0.3 to 1.2 seconds after the
            // animation starts.
            co_await Seconds(0.3f);
            Throw(side);
        }
    }
}

void MiniBossStone::Throw(Vector2 side) {
    const Vector2 own = Object().Position();
    // The x lies between one unit to the chosen side and world x 3.5 on that side: from x = 1, a
    // throw to the right lands between 2 and 3.5, and one to the left between 0 and -3.5. The y is
    // 0.5 to 2 units above or below.
    const Vector2 posSpawn{Random::Float(own.x + side.x, side.x * THROW_REACH),
                           own.y + side.y * Random::Float(0.5f, 2)};
    if (auto* rock = PoolUtils::Spawn<StoneBullet>("StoneBullet", posMini->Position())) {
        // Despite its name, `posSpawn` is where the rock heads; it appears at `posMini`.
        rock->StartMove(posSpawn);
    }
}
