/*
 * Drops motionless bullets onto enemies, stones and eggs and checks both sides of the hit: what
 * the target lost and whether the bullet was spent. A hit is resolved by stepping the arena, so
 * each case shoots, steps three times and then looks. Targets and bullets leave play by being
 * switched off rather than destroyed, so a reference stays readable after a death, and the same
 * object can come back for a new life.
 */
#include "core/inventory/item_manager.h"
#include "enemies/arena_test.h"
#include "enemies/basic/egg_controller.h"
#include "enemies/stones/stone.h"
#include "engine/scene/pool.h"
#include "player/bullets/bullet_controller.h"

namespace {

constexpr int SAPPING_WEAPON = 8;

class HitsTest : public ArenaTest {
protected:
    /// A bullet that stands still on its target, and meets it in the next steps.
    static BulletController& ShootAt(const Component& target, float damage,
                                     int code = BulletController::PLAIN, int look = 0) {
        BulletController& bullet = BulletController::Spawn(target.Object().Position());
        // The caller can still set further fields on the returned bullet, since nothing is hit
        // until the next step.
        bullet.setBull(look, 0, damage, 0, nullptr, code);
        return bullet;
    }

    Enemy& Settled(const EnemyObject& row) {
        Enemy& enemy = Spawn(row);
        Wait(0.6);
        return enemy;
    }

    static bool IsInPlay(const Component& part) { return part.Object().IsActiveInHierarchy(); }
};

TEST_F(HitsTest, ABulletIsSpentOnlyByAHitThatCounts) {
    Enemy& enemy = Settled({.hp = 100});
    const BulletController& plain = ShootAt(enemy, 10);
    Step(3);
    EXPECT_EQ(enemy.hp, 90);
    EXPECT_FALSE(IsInPlay(plain));

    BulletController& piercing =
        ShootAt(enemy, 10, BulletController::PLAIN, BulletController::PIERCING_SPRITE);
    // The enemy takes the full 10, from 90 to 80, and only then does the bullet weaken from 10 to
    // 7. Three steps on the same enemy still make one hit.
    piercing.dmgPerEnemy = 10;
    Step(3);
    EXPECT_EQ(enemy.hp, 80);
    EXPECT_TRUE(IsInPlay(piercing));
    EXPECT_FLOAT_EQ(piercing.dmg, 7);
    // The bullet is still lying on the enemy, so it is removed before the shield is tried.
    Pool::Despawn(piercing.Object());

    enemy.protectByShield = true;
    const BulletController& ignored = ShootAt(enemy, 10);
    Step(3);
    EXPECT_EQ(enemy.hp, 80);
    EXPECT_TRUE(IsInPlay(ignored));
}

TEST_F(HitsTest, ASappingBulletTakesItsShareOfTheMaximumThatDifficultyRaised) {
    // Set before the enemy is spawned, so that its hit points are already raised when the bullet
    // takes its percentage.
    GameManager::difficultLevelCampaign = 2;
    PlayerController::Instance()->typeBull = SAPPING_WEAPON;
    Enemy& enemy = Settled({.hp = 100});
    ShootAt(enemy, 1).dmgPercentagePerEnemy = 10;
    Step(3);
    EXPECT_FLOAT_EQ(enemy.hp, 82);
}

TEST_F(HitsTest, AnEnemyThatDiesStunnedOrFrozenIsNeitherInItsNextLife) {
    for (const int code : {BulletController::STUNNING, BulletController::BULLET_MINISHIP6}) {
        Enemy& first = Settled({.hp = 2});
        ShootAt(first, 1, code);
        Step(3);
        // With 2 hit points, the first bullet stuns or freezes and this one kills while that state
        // still holds.
        ShootAt(first, 1, code);
        Step(3);
        ASSERT_FALSE(IsInPlay(first)) << code;

        Enemy& second = Settled({.hp = 5});
        // The case proves something only if the pool hands back the very object that died.
        ASSERT_EQ(&second, &first);
        EXPECT_FALSE(second.checkFrozen);
        // The enemy needs a motion that can be interrupted: it must stand still for 0.3 seconds
        // after the hit, then drift on towards -3 once the hold is over. A hold left from the
        // earlier life could upset either check.
        Tween::MoveX(second.Object(), -3, 5);
        ShootAt(second, 1, code);
        Step(3);
        const float heldAt = second.Object().Position().x;
        Wait(0.3);
        EXPECT_EQ(second.Object().Position().x, heldAt) << code;
        Wait(3);
        EXPECT_LT(second.Object().Position().x, heldAt) << code;
        second.Des();
    }
}

TEST_F(HitsTest, AStoneAndAnEggDieOnceUnderTwoBullets) {
    auto& stone = *PoolUtils::Spawn<Stone>("Rock", {0, 3});
    stone.SetInfo(1, 5, 0, true, 0, 0);
    const BulletController& one = ShootAt(stone, 5);
    const BulletController& other = ShootAt(stone, 5);
    Step(3);
    EXPECT_FALSE(IsInPlay(stone));
    // Exactly one bullet is spent. The other meets a stone that is already dead, which does not
    // count as a hit.
    EXPECT_NE(IsInPlay(one), IsInPlay(other));
    // The flag must survive a blow to a stone that has already died, which shows that its death
    // does not run again.
    ItemManager::powerUp = true;
    stone.TakeDame(9);
    EXPECT_TRUE(ItemManager::powerUp);

    auto& egg = Templates::Instantiate("Egg", {2, 3})->Require<EggController>();
    egg.hp = 1;
    ShootAt(egg, 1);
    ShootAt(egg, 1);
    Step(3);
    EXPECT_EQ(Count<EggController>(), 0);
    // The rock above is out of play, so this stone came out of the egg. An egg that died under
    // both bullets would have left two.
    EXPECT_EQ(Count<Stone>(), 1);
}

TEST_F(HitsTest, AStoneFallsOnlyWhileTheBattleIsPlayed) {
    GameManager::difficultLevelCampaign = 1;
    auto& stone = *PoolUtils::Spawn<Stone>("Rock", {3, 6});
    stone.SetInfo(1, 5, 1, true, 0, 0);
    Wait(1);
    // The stone fell from 6 to 3 in one second; the next second, with the game over, must leave it
    // there.
    EXPECT_NEAR(stone.Object().Position().y, 3, 0.1f);
    GameManager::state = GameManager::State::GameOver;
    Wait(1);
    EXPECT_NEAR(stone.Object().Position().y, 3, 0.1f);
    GameManager::state = GameManager::State::Playing;
    EXPECT_TRUE(StepUntil([&] { return !IsInPlay(stone); }, 4));
}

}  // namespace
