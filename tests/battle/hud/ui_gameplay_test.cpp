/*
 * Plays battles up to the win, pause, match result and revive screens, taps their buttons by name
 * and checks the scene, popup, wallet or sound that follows. Each test stores its settings through
 * StartWith before it enters a battle, then brings up the screen by winning, dying or activating a
 * dialog directly. Matches need their own registered scene. The revive tests chain several deaths
 * in one battle, so their later checks depend on what the earlier revives used up.
 */
#include "battle/hud/ui_gameplay.h"

#include <gmock/gmock.h>

#include "battle/battle_screen_test.h"
#include "battle/flow/battle_scenes.h"
#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "core/sound/sound_manager.h"
#include "core/state/clip_names.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "home/screen/event_back_button.h"
#include "kit/layers.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "shop/subscriptions/subscription_manager.h"

namespace {

using UIGameplayTest = BattleScreenTest;
using ReviveTest = BattleScreenTest;

TEST_F(UIGameplayTest, NextSkipsABossLevelAndEndsAtHomeAfterTheLast) {
    StartWith("set Level 140");
    // From 3 the button leads to 5, passing over 4, and a win on 4 leads to 5 as well. After 140
    // there is no next level: levelScene keeps its value, and the scene checked below the loop is
    // the home screen.
    for (const auto& [level, next] : {std::pair{3, 5}, {4, 5}, {140, 140}}) {
        Enter(fmt::format("campaign {}", level));
        Win();
        Tap("btnNext");
        EXPECT_EQ(GameManager::levelScene, next);
    }
    EXPECT_EQ(Run("scene"), "Home");
}

TEST_F(UIGameplayTest, RatingIsAskedForOnAFirstClearUntilItIsGiven) {
    // Without today's gift, which would open at home and cover the second battle.
    StartWith("set Level 4\nset DayReturn 1");
    Enter("campaign 4");
    Win();
    Tap("btnHomeWin");
    Tap("YesButton");
    // Raising Level to 8 makes campaign 8 another first clear, so it is the stored RateGame that
    // keeps the question away. The second win must then reach home within a second.
    Run("until scene Home\nexpect RateGame 1\nset Level 8");
    Enter("campaign 8");
    Win();
    Run("tap btnHomeWin\nuntil scene Home 1");
}

TEST_F(UIGameplayTest, BackKeyOverAWinClosesOnlyThePopup) {
    StartWith("set Level 4");
    Enter("campaign 4");
    Win();
    Tap("btnNext");
    // The back key has two layers to choose from. It must take the confirmation and leave the win
    // dialog usable beneath it.
    Run("expect popup DialogConfirm\nback\nwait 0.5");
    EXPECT_TRUE(CanTap("btnNext"));
}

TEST_F(UIGameplayTest, OffersRotateAndShowASubscriptionOnce) {
    StartWith("set Level 9\nset Pass3Days 1");
    Enter("campaign 1");
    const auto nextOffer = [] {
        // Every call moves typeInappShow on to the next offer, so the helper both advances the
        // rotation and reads it.
        UIGameplay::instance->CheckShowInapp(0);
        return ItemManager::typeInappShow;
    };
    SubscriptionManager::showSubscription = SubscriptionState::GoldenSubscription;
    // Braced initialisers are evaluated from left to right, so the calls run in the order of the
    // expected values.
    EXPECT_EQ((std::array{nextOffer(), nextOffer(), nextOffer(), nextOffer()}),
              (std::array{2, 3, 4, 4}));
    // Going on from 2 again now gives 4 instead of 3: the subscription has had its one showing.
    ItemManager::typeInappShow = 2;
    EXPECT_EQ(nextOffer(), 4);
    ItemManager::typeInappShow = 2;
    // The showing is forgotten here, but there is no subscription to offer, so 3 is still passed
    // over.
    ItemManager::isShowedSub = false;
    SubscriptionManager::showSubscription = SubscriptionState::Nothing;
    EXPECT_EQ(nextOffer(), 4);
}

TEST_F(UIGameplayTest, ThePauseMenuSilencesTheBattleButNotItsOwnButtons) {
    StartWith("set Level 2");
    Enter("campaign 2");
    SoundManager::Instance().PlayMusic(ClipNames::MUSIC_GAMEPLAY1);
    Run("wait 1.5");
    Tap("btnPause");
    EXPECT_EQ(Audio::Gain(ClipNames::MUSIC_GAMEPLAY1), 0);
    // The click follows the change: heard when the sound comes back on, not when it goes off.
    for (const float heard : {0.0f, 1.0f}) {
        Run("tap btnSound");
        EXPECT_EQ(Audio::Gain(ClipNames::SOUND_CLICK), heard);
    }
    // The two taps have left the sound switched on, so resuming must bring the music back at full
    // gain.
    Tap("btnResume");
    EXPECT_EQ(Audio::Gain(ClipNames::MUSIC_GAMEPLAY1), 1);
}

// Registers a battle scene for a match. The multiPlayer flag is already set when BuildBattle
// receives the manager.
void RegisterMatch() {
    Scenes::Register("Match", [](SceneObject& scene) {
        auto& manager = scene.AddChild("GameManager").Add<GameManager>();
        manager.multiPlayer = true;
        BuildBattle(scene, manager, BackType::BATTLE);
    });
}

TEST_F(UIGameplayTest, AMatchCannotBePausedAndRefusesARematchBeyondTheWallet) {
    RegisterMatch();
    StartWith("set Level 9\nset TotalCrystal 4");
    // Both ways into a pause are tried, the back key and leaving the app, and neither may open the
    // pause popup.
    Run("open Match\nwait 1\nback\nminimise\nrestore\nwait 0.5\nexpect no popup UIPause");
    // The bet is 5 crystals against the 4 in the wallet, so the rematch fails by a single crystal.
    PvPGameFlowHandler::Instance().Config().bet = 5;
    PvPGameFlowHandler::Instance().Config().betType = BetType::Crystal;
    UIGameplay::instance->dialogLose->SetActive(true);
    Run("wait 0.5\nexpect layout");
    Tap("btnReplayPVPLose");
    Run("expect text \"enough crystals\"");
}

TEST_F(UIGameplayTest, AMatchsResultPlaysItsTuneOnce) {
    RegisterMatch();
    StartWith("set Level 9");
    for (const bool won : {true, false}) {
        Run("open Match\nwait 1");
        const char* tune = won ? ClipNames::MUSIC_VICTORY2 : ClipNames::MUSIC_DEFEAT;
        (won ? UIGameplay::instance->dialogWin : UIGameplay::instance->dialogLose)->SetActive(true);
        Run("wait 0.5");
        EXPECT_EQ(Audio::VoiceCount(tune), 1) << tune;
        // Waiting for the length of the clip shows that the tune neither loops nor is started a
        // second time.
        Run(fmt::format("wait {}", Audio::ClipSeconds(tune)));
        EXPECT_EQ(Audio::VoiceCount(tune), 0) << tune;
    }
}

TEST_F(ReviveTest, OnlyABeginnersFirstReviveIsFree) {
    StartWith("set Level 2\nset TotalCrystal 0");
    Enter("campaign 2");
    Die();
    // While the free revive is on offer, the paid one cannot be tapped. After the second death it
    // is the other way round.
    EXPECT_FALSE(CanTap("btnRelifeCrystal"));
    Tap("btnRelifeFree");
    Tap("btnResume");
    Die();
    EXPECT_FALSE(CanTap("btnRelifeFree"));

    Tap("btnRelifeCrystal");
    // With no crystals the tap leads to a confirmation instead of a revive. Backing out of it must
    // leave the game over screen in place, with its skip button within reach.
    Run("expect popup DialogConfirm\nback\nwait 0.4\nexpect state GameOver");
    EXPECT_TRUE(CanTap("btnSkip"));
    EXPECT_EQ(UIGameplay::instance->countRelife, 0);
}

TEST_F(ReviveTest, GoldHasItsPriceEvenAfterAFreeRevive) {
    StartWith("set Level 2\nset Vip 5\nset PointVip 20");
    Run("set TotalCrystal 0\nset Gold 1500");
    Enter("campaign 2");
    Die();
    Tap("btnRelifeFree");
    Tap("btnResume");
    Die();
    Tap("btnRelifeGold");
    // The revive costs 1,000 of the 1,500 gold. The 500 left cannot pay for another, so the button
    // is out of reach after the next death.
    EXPECT_EQ(Stored("Gold"), 500);
    Tap("btnResume");
    Die();
    EXPECT_FALSE(CanTap("btnRelifeGold"));
}

TEST_F(ReviveTest, ABossChargesItsOwnPrice) {
    StartWith("set Level 30\nset Vip 5\nset PointVip 20");
    Run("set TotalCrystal 1\nset Gold 25000");
    Enter("campaign 28");
    // These fields are set before the death because the dialog shows its price right after it:
    // 20,000 of the 25,000 gold, which leaves 5,000.
    GameManager::relifeInlevel = true;
    GameManager::Instance()->dieByBossCampaign = 7;
    Die();
    Run("expect text 20,000");
    Tap("btnRelifeGold");
    EXPECT_EQ(Stored("Gold"), 5000);
}

TEST_F(ReviveTest, TheBossIsHeardOnlyFaintlyBehindTheOfferAndInFullAfterTheRevive) {
    StartWith("set Level 2");
    Enter("boss 4");
    Run("wait 3");
    // Collects the volume of each audio source on or below the objects tagged hostile. It is read
    // afresh at every call, so it follows the boss through the revive.
    const auto bossVolumes = [] {
        std::vector<float> found;
        for (SceneObject* hostile : Scenes::FindAllWithTag(Tag::HOSTILE)) {
            for (const AudioSource* source : hostile->GetAllInChildren<AudioSource>()) {
                found.push_back(source->volume);
            }
        }
        return found;
    };
    // Each() also matches an empty list, so the volume checks below would prove nothing if the
    // boss had no sources.
    ASSERT_FALSE(bossVolumes().empty());
    Die();
    EXPECT_THAT(bossVolumes(), testing::Each(HostileSounds::HELD_VOLUME));
    EXPECT_EQ(SoundManager::Instance().uiSource->volume, 1) << "the dialog's own clicks";
    Tap("btnRelifeFree");
    Tap("btnResume");
    EXPECT_THAT(bossVolumes(), testing::Each(1.0f));
    Die();
    Tap("btnSkip");
    EXPECT_THAT(bossVolumes(), testing::Each(HostileSounds::HELD_VOLUME)) << "behind the result";
}

TEST_F(ReviveTest, APaidReviveKeepsAnEndlessRunResumable) {
    // One crystal is exactly what the revive needs, as it goes through without a confirmation.
    StartWith("set Level 9\nset TotalCrystal 1");
    Enter("endless");
    Run("wait 1");
    Die();
    Tap("btnRelifeCrystal");
    EXPECT_EQ(Stored("SaveGameNew"), 1);
}

}  // namespace
