/*
 * Checks how enemies attack: the odds of special attacks, shots fired on death, moves made after
 * the entry path, bombs, mini bosses and webs. Each test spawns what it needs into the bare arena,
 * steps the game and then looks at positions or counts the live bullets. Bullets stay in the scene
 * between the parts of a test, so a part that counts them has to begin with none.
 */
#include "core/inventory/item_manager.h"
#include "enemies/arena_test.h"
#include "enemies/basic/attack_odds.h"
#include "enemies/basic/enemy_special.h"
#include "enemies/movement/path_movement.h"
#include "enemies/patterns/vorn_bullet.h"
#include "enemies/traps/traps.h"

namespace {

class AttacksTest : public ArenaTest {
protected:
    // Whether an enemy carries a death shot is drawn by chance, so enemies are spawned and
    // withdrawn until one shows the effect that marks it. The wait of 0.6 seconds outlasts the
    // flight of 0.5, so the enemy returned is at its post.
    Enemy& SpawnWithDeathShot(Vector2 post) {
        GameManager::Instance()->isCampaign = true;
        GameManager::difficultLevelCampaign = 1;
        while (true) {
            Enemy& enemy = Spawn({.hp = 5}, post);
            if (enemy.fxFire->IsActiveSelf()) {
                Wait(0.6);
                return enemy;
            }
            enemy.Withdraw();
        }
    }
};

TEST_F(AttacksTest, TheCampaignsOddsGoByLevelAndThenByDifficulty) {
    struct Case {
        int level;
        int difficulty;
        float deathShot;
        float teleport;
    };
    // Level 133 stands here twice: at difficulty 1 the odds of a death shot fall from 12 to 7,
    // while those of a teleport stay at 15.
    constexpr Case CASES[] = {{120, 0, 0, 0},   {121, 0, 7, 5},  {129, 0, 10, 10},
                              {133, 0, 12, 15}, {133, 1, 7, 15}, {1, 2, 14, 0}};
    GameManager::Instance()->isCampaign = true;
    for (const Case& each : CASES) {
        GameManager::levelScene = each.level;
        GameManager::difficultLevelCampaign = each.difficulty;
        const AttackOdds odds = EnemyAttackOdds();
        EXPECT_EQ(odds.maxRandomFire, each.deathShot) << each.level;
        EXPECT_EQ(odds.maxTeleAttack, each.teleport) << each.level;
    }
}

TEST_F(AttacksTest, ADeathShotIsFiredOnlyFromFarEnoughToDodge) {
    // The two posts lie 2.9 and 3.1 above the ship, either side of a limit near 3. The silent case
    // goes first, because the other leaves three bullets that would spoil its count.
    SpawnWithDeathShot(SHIP + Vector2{0, 2.9f}).TakeDame(5);
    EXPECT_EQ(Count<VornBullet>(), 0);
    SpawnWithDeathShot(SHIP + Vector2{0, 3.1f}).TakeDame(5);
    EXPECT_EQ(Count<VornBullet>(), 3);
}

TEST_F(AttacksTest, AfterItsPathAnEnemyJumpsAtTheShipOrChasesIt) {
    constexpr Vector2 POST{1, 4};
    const auto isNear = [](const Enemy& enemy, Vector2 point) {
        return [&enemy, point] { return Distance(enemy.Object().Position(), point) < 0.1f; };
    };
    Enemy& jumper = Spawn({.hp = 5});
    // A second StartFly replaces the plain path that Spawn began. The jumper holds its post for 3
    // seconds untouched; one hit, which leaves it 4 of its 5 hit points, sends it to the ship in
    // about a second and back again.
    jumper.eFly->StartFly(
        {.paths = {{0, 7}, POST}, .durationMove = 0.5f, .hitTofly = true, .durationHit = 1}, 0);
    EXPECT_FALSE(StepUntil(isNear(jumper, SHIP), 3));
    jumper.TakeDamageByLazer(1, 0);
    EXPECT_TRUE(StepUntil(isNear(jumper, SHIP), 1.1));
    EXPECT_TRUE(StepUntil(isNear(jumper, POST), 1.3));

    Enemy& chaser = Spawn({.hp = 5});
    chaser.eFly->StartFly({.paths = {{0, 7}, POST},
                           .durationMove = 0.5f,
                           .moveToChar = true,
                           .durationMoveToChar = 2},
                          0);
    EXPECT_TRUE(StepUntil(isNear(chaser, SHIP), 3));
    Ship().SetPosition({-2, 0});
    EXPECT_TRUE(StepUntil(isNear(chaser, {-2, 0}), 5));
}

TEST_F(AttacksTest, APooledBombIsCountedOffByItsBlastAndGoesOffAgain) {
    // The second round checks that a used bomb returns to the pool fit for use: body visible, fuse
    // reset, count taken down again.
    for (int life = 1; life <= 2; ++life) {
        auto& bomb = *PoolUtils::Spawn<EnemySpecial>("EnemyBomb", {2, 8});
        bomb.enemy->enemyOld = false;
        bomb.enemy->SetHealth(20);
        SpawnEnemy::count = 1;
        EXPECT_TRUE(bomb.body->IsActiveSelf());
        EXPECT_TRUE(StepUntil([] { return SpawnEnemy::count == 0; }, 6));
        EXPECT_EQ(Count<VornBullet>(), 14) << life;
        // The first blast's 14 bullets must be gone before the next is counted.
        ASSERT_TRUE(StepUntil([] { return Count<VornBullet>() == 0; }));
    }
}

TEST_F(AttacksTest, AMiniBossIsToughenedOnceHoweverOftenItIsSwitchedOn) {
    GameManager::difficultLevelCampaign = 2;
    SceneObject& mama = *Templates::Instantiate("MiniBossMama");
    // Switching it off and on runs its enabling code again; toughening on each run would raise the
    // 600 a second time.
    mama.SetActive(false);
    mama.SetActive(true);
    Step(2);
    EXPECT_EQ(mama.GetInChildren<Enemy>()->hp, 600);
    EXPECT_EQ(mama.GetInChildren<Enemy>()->maxHp, 600);
}

TEST_F(AttacksTest, APathLoopsOrStaysAtItsLastPoint) {
    for (const bool loops : {true, false}) {
        SceneObject& follower = SceneObject::Create("follower");
        auto& path = follower.Add<Hollin::Fenlow::PathMovement>();
        path.paths = {{0, 0}, {0, -2}};
        path.LoopPath = loops;
        Wait(3);
        // After 3 seconds the looping follower is half-way along its path again, at -1, while the
        // other rests on the end point at -2.
        EXPECT_NEAR(follower.Position().y, loops ? -1 : -2, 0.15f);
    }
}

TEST_F(AttacksTest, OneWebAtATimeHoldsTheShipUntilItTearsFree) {
    const auto addWeb = [](Vector2 offset) -> ZelSpiderWeb& {
        return *Templates::Instantiate("WebTrap", SHIP + offset)->GetInChildren<ZelSpiderWeb>();
    };
    ZelSpiderWeb& left = addWeb({-2, 2});
    ZelSpiderWeb& right = addWeb({2, 2});
    Step();
    left.StartPulling();
    right.StartPulling();
    // The web that starts last takes the ship over: the left one lets go, and the ship drifts to
    // the right.
    Wait(0.3);
    EXPECT_FALSE(left.IsPulling());
    EXPECT_GT(Ship().Position().x, 0);

    // The right web hangs near {2, -3}, so the ship is now more than 9 units away and the hold
    // must break.
    Ship().SetPosition({-3, 5});
    Step(2);
    EXPECT_FALSE(right.IsPulling());
}

}  // namespace
