/*
 * Spawns enemies, placed objects and bosses into a simulated arena, lets its time run, and checks
 * what is left in play. The measure shared by many of the cases is SpawnEnemy::count, which must
 * rise once for a counted enemy and fall once for its death. Damage called directly acts inside
 * the call, while damage by touch needs the arena to step before it shows.
 */
#include "enemies/arena_test.h"
#include "enemies/basic/e_bull.h"
#include "enemies/mini_bosses/mini_boss_twin.h"
#include "enemies/patterns/vorn_bullet.h"
#include "enemies/stones/stone_bullet.h"
#include "engine/physics/collider.h"
#include "kit/layers.h"

namespace {

using EnemyTest = ArenaTest;

// The object lives for 0.05 seconds, so the contact happens in the steps after this returns. A
// caller has to wait before it looks at the result.
void Touch(const Enemy& enemy, std::string_view tag) {
    SceneObject& object = SceneObject::Create("touch");
    object.SetPosition(enemy.Object().Position());
    object.tag = tag;
    object.layer = HitLayer::GUARD;
    object.Add<Collider>(Shape::Circle(1));
    object.DestroyAfter(0.05f);
}

TEST_F(EnemyTest, WhateverKillsItCountsItOffOnce) {
    const std::function<void(Enemy&)> killers[] = {
        [](Enemy& enemy) { enemy.TakeDame(9); },
        [](Enemy& enemy) { enemy.TakeDamageByLazer(9, 0); },
        [](Enemy& enemy) { Touch(enemy, Tag::DESTROY_ALL); },
        [](Enemy& enemy) { Touch(enemy, Tag::ENEMY_DESTROY_ALL); },
        [](Enemy& enemy) { Touch(enemy, Tag::PROTECTIVE_BALL); },
    };
    for (const auto& kill : killers) {
        Enemy& enemy = Spawn({.hp = 5});
        Wait(1);
        kill(enemy);
        // The second blow lands before the arena has stepped. For the touching killers this puts
        // two colliders on the enemy in the same steps, and the count must still drop by one only.
        kill(enemy);
        Wait(0.2);
        EXPECT_EQ(SpawnEnemy::count, 0);
        // Blows to an enemy that is already gone must not push the count to -1.
        enemy.TakeDame(9);
        enemy.Des();
        EXPECT_EQ(SpawnEnemy::count, 0);
    }
}

TEST_F(EnemyTest, ThawsDoNotMultiplyItsFire) {
    Enemy& enemy = Spawn({.hp = 5, .isFire = true, .isLoop = true, .timeLoop = 1});
    // The freezes fall inside the first seconds of a loop that fires once a second. If a thaw
    // started a second loop beside the first, the rate of fire would grow with each pass.
    for (int thaw = 0; thaw < 3; ++thaw) {
        Wait(0.7);
        enemy.eFly->BeFrozen(0.2f);
    }
    Wait(8);
    // A bullet takes a little under three seconds to reach the catcher.
    EXPECT_NEAR(Count<EBull>(), 2.5, 0.5);
}

TEST_F(EnemyTest, AShieldComesAndGoesAndAnAimerFiresPatterns) {
    // The shield toggles after a delay of 1 second: at 1.5 seconds it is up and the laser takes
    // nothing, at 2.5 seconds it is down and hp goes from 5 to 4.
    Enemy& enemy = Spawn({.hp = 5, .typeEnemy = 12, .isShield = true, .timeDelayShield = 1});
    Wait(1.5);
    enemy.TakeDamageByLazer(1, 0);
    EXPECT_EQ(enemy.hp, 5);
    EXPECT_EQ(Count<VornBullet>(), 3);
    Wait(1);
    enemy.TakeDamageByLazer(1, 0);
    EXPECT_EQ(enemy.hp, 4);
}

TEST_F(EnemyTest, DiversTeleportersAndFliersLeaveTheirPostAndComeBack) {
    Enemy& diver = Spawn({.hp = 5});
    diver.isFast = true;
    Enemy& teleporter = Spawn({.hp = 5});
    teleporter.isTeleAttack = true;
    SceneObject& flier = *Templates::Instantiate("EnemyFlier", {1, 7.6f});
    for (SceneObject* object : {&diver.Object(), &teleporter.Object(), &flier}) {
        EXPECT_TRUE(StepUntil([&] { return object->Position().y < 0; }));
        // All three share the post {1, 4}, even the flier, which starts above it at y 7.6.
        EXPECT_TRUE(StepUntil([&] { return Distance(object->Position(), {1, 4}) < 0.01f; }));
    }
}

TEST_F(EnemyTest, AFrostEnemyFreezesTheGunAndLeavesNoMarkOnTheNext) {
    Enemy& frost = Spawn({.hp = 5, .isFrozenAttack = true});
    PlayerController::Instance()->isFrozen = true;
    frost.TakeDame(5);
    Step();
    // This spawn does not ask for a frozen attack, so an active effect could only be left over
    // from the enemy that just died.
    EXPECT_FALSE(Spawn({.hp = 5}).fxFrozenAtt->IsActiveSelf());

    // Cleared first, so that the flag can only be true again through the death on the next line.
    PlayerController::Instance()->isFrozen = false;
    Spawn({.hp = 5, .isFrozenAttack = true}).TakeDame(5);
    EXPECT_TRUE(PlayerController::Instance()->isFrozen);
}

TEST_F(EnemyTest, PlacedThingsCleanUpAfterThemselvesAndLeaveTheCountAlone) {
    for (const char* name :
         {"EnemyBomb", "Egg", "Creature", "WebTrap", "GravityWell", "JamField", "ConfusionField"}) {
        // A Ref turns empty when its object is destroyed, which lets the loop below watch for the
        // end without touching a dead object.
        const Ref<SceneObject> placed = Templates::Instantiate(name);
        ASSERT_TRUE(placed) << name;
        EXPECT_TRUE(StepUntil([&] { return !placed; })) << name;
    }
    EXPECT_EQ(SpawnEnemy::count, 0);
}

TEST_F(EnemyTest, AMiniBossHoldsItsWaveOpenUntilItDies) {
    for (const char* name : {"MiniBossMama", "MiniBossShit", "MiniBossStone"}) {
        const Ref<SceneObject> holder = Templates::Instantiate(name);
        Wait(12);
        EXPECT_EQ(SpawnEnemy::count, 1) << name;
        // The Enemy sits somewhere under the holder, which may outlast it for a while; hence the 8
        // seconds before the holder must be gone.
        holder->GetInChildren<Enemy>()->TakeDame(9999);
        Wait(8);
        EXPECT_FALSE(holder) << name;
        EXPECT_EQ(SpawnEnemy::count, 0) << name;
    }
    EXPECT_EQ(Count<StoneBullet>(), 0);
}

TEST_F(EnemyTest, ATwinThatLosesAHalfWhileClosingInNeverStrikes) {
    const Ref<MiniBossTwin> twin = Templates::Instantiate("MiniBossTwin")->Get<MiniBossTwin>();
    Wait(4.2);
    twin->enemy1->Get<Enemy>()->TakeDame(9999);
    // The expected result is that StepUntil runs out its 10 seconds without the lightning ever
    // appearing.
    EXPECT_FALSE(StepUntil([] { return Scenes::Find("Twin/lightning") != nullptr; }, 10));
    twin->enemy2->Get<Enemy>()->TakeDame(9999);
    Step(3);
    EXPECT_FALSE(twin);
}

}  // namespace
