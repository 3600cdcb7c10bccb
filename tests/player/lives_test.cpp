/*
 * Shoots at a ship, or steers it by scripted touches, and checks what becomes of its lives, power,
 * position and the speed of time. Hit lays an enemy shot on the ship for a single step, and Wait
 * lets the safe time after a lost life run out, so the order of the two decides whether a hit
 * counts. The outcome is read from the player, the controller and the static game state, which the
 * tests also set by hand because the battle itself is switched off.
 */
#include "core/profile/progress.h"
#include "engine/scene/time.h"
#include "player/ship/ship10_controller.h"
#include "player/ship_test.h"

namespace {

using State = GameManager::State;
using LivesTest = ShipTest;
using SteeringTest = ShipTest;

// The first hit spends the spare life, the second falls into the safe time after it, and the
// third, 2.1 seconds on, kills.
TEST_F(LivesTest, ASpareLifeTakesOneHitAndARevivedShipIsSafeAndThawed) {
    ItemManager::life = true;
    Launch(1, 5);
    Hit();
    Hit();
    EXPECT_FALSE(player->IsDeath());
    Wait(2.1);
    Hit();
    ASSERT_TRUE(player->IsDeath());
    EXPECT_EQ(GameManager::state, State::GameOver);

    // Set again by hand so that Relife surely has something to thaw.
    controller->isFrozen = true;
    GameManager::state = State::Playing;
    player->Object().SetActive(true);
    player->Relife();
    Hit();
    EXPECT_FALSE(player->IsDeath());
    EXPECT_FALSE(controller->isFrozen);
    EXPECT_EQ(player->GetPower(), 5);
    Wait(3.1);
    EXPECT_FALSE(player->SafeLife());
    EXPECT_FALSE(player->safeZone->IsActiveSelf());
}

// The count includes the life being flown: starting from 2, one hit brings the ship back and the
// next ends the run.
TEST_F(LivesTest, EachEndlessLifeHalvesTheLevelAndTheLastEndsTheRun) {
    battle.endless = true;
    battle.endlessLife = 2;
    Launch(1, 12);
    Hit();
    EXPECT_EQ(battle.endlessLife, 1);
    EXPECT_EQ(player->GetPower(), 5);
    Wait(2.1);
    Hit();
    EXPECT_TRUE(player->IsDeath());
    EXPECT_EQ(GameManager::state, State::GameOver);
}

TEST_F(LivesTest, NothingHurtsAShipThatHasWon) {
    Launch(1);
    for (const State won : {State::WaitWin, State::Win, State::WinMulti, State::Win4Pvp}) {
        GameManager::state = won;
        Hit();
        EXPECT_FALSE(player->IsDeath());
    }
}

TEST_F(LivesTest, Ship10IsRebornOnceAndThenLaunchesItsBalls) {
    battle.endless = true;
    battle.endlessLife = 1;
    Launch(10);
    Hit();
    EXPECT_EQ(battle.endlessLife, 1);
    EXPECT_EQ(EndlessSave::SHIP10_STATE.Get(), Ship10Controller::SAVED_AS_REBORN);
    // Firing during the rebirth yields nothing, so the one ball found after the wait was launched
    // by the rebirth itself.
    controller->Fire(false);
    EXPECT_TRUE(Bullets().empty());
    Wait(4.1);
    ASSERT_EQ(Bullets().size(), 1u);
    EXPECT_TRUE(Bullets()[0]->isSkill10);
    Hit();
    EXPECT_TRUE(player->IsDeath());
}

TEST_F(LivesTest, ATournamentRelifeIsNotSavedAndCuttingItShortFreesTheGun) {
    battle.endless = battle.isTournament = true;
    battle.endlessLife = 1;
    Launch(10);
    Hit();
    EXPECT_FALSE(EndlessSave::SHIP10_STATE.Exists());
    Ship10Controller& kit = *player->ship10Controller;
    // Without this check the one after StopSkill would pass even if the gun had never been
    // blocked.
    ASSERT_FALSE(kit.isAllowAttack);
    kit.StopSkill();
    EXPECT_TRUE(kit.isAllowAttack);
    EXPECT_FALSE(kit.fxRelife->IsActiveSelf());
}

TEST_F(LivesTest, Ship9sShieldDoesNotOutliveAShipThatWasSwappedAndShotDown) {
    Launch(9);
    controller->Fire(false);
    // Polls for at most 20 seconds, so a shield that never comes fails the assertion below instead
    // of hanging the test.
    for (int tenths = 0; tenths < 200 && !controller->sheildCollider->IsLive(); ++tenths) {
        Wait(0.1);
    }
    ASSERT_TRUE(controller->sheildCollider->IsLive());
    controller->UpdateLevelBull(0);
    // Ships count from 0 here, so this swaps ship 9 for ship 1.
    player->ChangePlayer(0);
    Hit();
    ASSERT_TRUE(player->IsDeath());
    player->Object().SetActive(true);
    player->Relife();
    EXPECT_FALSE(controller->sheildCollider->IsLive());
}

TEST_F(LivesTest, APowerUpNeverLowersAFullSkillShip) {
    Launch(1, 13);
    controller->LevelBullUp(1);
    EXPECT_EQ(player->GetPower(), 13);
}

TEST_F(SteeringTest, APressOnlyAnchorsAndDisorientationReversesTheDrag) {
    Launch(1);
    // The ship stays at x 0 on the press and then follows the drag, 100 pixels to a unit, which
    // takes it to x 1. The reversed drag of another 100 brings it back to 0.
    Run("press 100 600\nwait 0.1\nmove 200 600\nwait 0.1");
    EXPECT_NEAR(Distance(player->Object().Position(), {1, -4}), 0, 0.001);
    controller->ApplyDebuff(PlayerDebuff::NONE, 1);
    controller->ApplyDebuff(PlayerDebuff::Disoriented, 1);
    Run("move 300 600\nwait 1.1");
    EXPECT_NEAR(player->Object().Position().x, 0, 0.001);
    // The debuff has run out, so 400 pixels would carry the ship 4 units to the right, and the
    // edge stops it.
    Run("move 700 600\nwait 0.1");
    EXPECT_NEAR(player->Object().Position().x, PlayerController::MAX_MOVE_X, 0.001);
}

TEST_F(SteeringTest, TouchModeNeitherMovesNorUnpausesDuringAPause) {
    ItemManager::isDrag = true;
    Launch(1);
    Run("press 460 640\nwait 0.1");
    ItemManager::isPause = true;
    Time::SetScale(0);
    // Tries both a held finger that moves and a fresh press.
    Run("move 100 100\nwait 0.1\nrelease\npress 100 100\nwait 0.1");
    EXPECT_NEAR(Distance(player->Object().Position(), {1, 0}), 0, 0.001);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(SteeringTest, SlowMotionEndsAfterAShortPressAndWithTheShip) {
    ItemManager::activeBoom = true;
    Launch(1);
    Run("press 300 600\nwait 0.4\nrelease\nwait 0.1");
    EXPECT_LT(Time::Scale(), 1);
    Wait(2.6);
    EXPECT_EQ(Time::Scale(), 1);
    Run("tap 300 600\nwait 0.1");
    // No time passes after the hit, so normal speed must return within its own step.
    Hit();
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
