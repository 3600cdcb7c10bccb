// What each of a world button's messages does, apart from those that spend money.
#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/hud/battle_exit.h"
#include "battle/hud/booster_kinds.h"
#include "battle/hud/button_controller.h"
#include "battle/hud/dialog_item_manager.h"
#include "battle/hud/dialog_pause_ads.h"
#include "battle/hud/outside_links.h"
#include "battle/hud/world_widgets.h"
#include "core/profile/progress.h"
#include "core/save/sync_data_util.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_follow.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/room/room_manager.h"
#include "shop/popup/dialog_inapp.h"

namespace {

void Load(std::string_view scene) {
    WaitScene::Instance().LoadScene(scene);
}

bool IsRatingDue() {
    return IsRatePromptDue({4, 7, 10});
}

// True means that a load has already been started, so the caller must return without loading
// anything itself.
bool LeaveIfTrial() {
    if (GameManager::levelScene == 0) {
        Load("Upgrade");
    }
    return GameManager::levelScene == 0;
}

/// The run's switch is 0 for on. Answers the stored form, which is 1 for on.
int Flip(int& setting, SceneObject& onIndicator) {
    // From 0 it goes to 1, hides the indicator and answers 0; from 1 it goes to 0, shows the
    // indicator and answers 1.
    setting = setting == 0 ? 1 : 0;
    onIndicator.SetActive(setting == 0);
    return 1 - setting;
}

void GoHome() {
    BattleExit::ClearBoosters();
    Load("Home");
}

void ChangeControl(void (*change)(), SceneObject& label) {
    change();
    // Refreshed after the change so that the label can show the new choice.
    label.Require<UpdateTextValue>().UpdateText();
}

void ShowWalkthrough(int indexShow) {
    if (!OpenWalkthrough(indexShow)) {
        Log::Info("Link is not availale");
    }
}

// Unpauses before the revive, so that Relife runs with the clock going. The popup is hidden only
// if there is one.
void ResumeAfterRevive() {
    ItemManager::isPause = false;
    Time::SetScale(1);
    GameManager::Instance()->Relife();
    if (DialogPauseAds* popup = DialogPauseAds::Existing()) {
        popup->Hide();
    }
}

}  // namespace

// Ties each message to its action. ButtonController reads the table in two ways: by position to
// name a method, and by text to find a handler. Being a friend lets the lambdas call the button's
// private methods.
struct ButtonHandlers {
    using Self = ButtonController;

    struct Entry {
        std::string_view message;
        /// Null for a message that another component must answer.
        void (*handler)(Self& button);
    };

    // Marks a message as known but without effect here. Unlike a null handler it makes OnMessage
    // answer true, so Send reports it as handled and no error is logged.
    static void Nothing(Self&) {}

    // In the order of `Method`, and then the one message that is not a method.
    static constexpr Entry TABLE[] = {
        {"Home", [](Self&) { GoHome(); }},
        {"HomeNotAds", [](Self& b) { b.HomeNotAds(); }},
        {"Play", nullptr},
        {"Replay", [](Self&) { ItemManager::activeBoom = ItemManager::activeInvi = false; }},
        {"NextLevel", [](Self& b) { b.NextLevel(); }},
        {"Relife", nullptr},
        {"ExitGame", [](Self&) { BattleExit::QuitGame(); }},
        {"Resume", [](Self& b) { b.Resume(); }},
        {"Pause", [](Self& b) { b.Pause(); }},
        {"ChoseLevel", [](Self&) { Load("ChoseLevel"); }},
        {"Setting", [](Self& b) { b.gob->SetActive(true); }},
        {"Invite", nullptr},
        {"LeadBoard", Nothing},
        {"Sound", [](Self& b) { b.Sound(); }},
        {"Music", [](Self& b) { b.Music(); }},
        {"ClosePopup", [](Self& b) { b.gob->SetActive(false); }},
        {"CrossAds", [](Self& b) { Self::Send(*b.gob, "OnClickFloatAds"); }},
        {"StartGame", [](Self& b) { b.StartGame(); }},
        {"ActiveLife", [](Self& b) { b.ToggleBooster(BoosterKinds::LIFE); }},
        {"ActivePower", [](Self& b) { b.ToggleBooster(BoosterKinds::POWER); }},
        {"ActiveSuper", [](Self& b) { b.ToggleBooster(BoosterKinds::SUPER); }},
        {"InApp", [](Self& b) { b.InApp(); }},
        {"YesPopup", [](Self& b) { Self::Send(*b.gob, "OnClickYes"); }},
        {"NoPopup", [](Self& b) { Self::Send(*b.gob, "OnClickNo"); }},
        {"Control", [](Self& b) { ChangeControl(ItemManager::ChangeDrag, *b.gob); }},
        {"PositionDrag", [](Self& b) { ChangeControl(ItemManager::ChangePositionDrag, *b.gob); }},
        {"EndLess", [](Self&) { Load("EndLessChose"); }},
        {"ShopUpgrade", [](Self&) { Load("Upgrade"); }},
        {"ResumeAds", [](Self&) { ResumeAfterRevive(); }},
        {"HomeVictory", [](Self& b) { b.HomeVictory(); }},
        {"NextVictory", [](Self& b) { b.NextVictory(); }},
        {"ReplayVictory", [](Self& b) { b.ReplayVictory(); }},
        {"RelifeGold", [](Self& b) { b.RelifeGold(); }},
        {"DoubleGold", Nothing},
        {"DailyTask", [](Self&) { Load("DailyTask"); }},
        {"Achiverment", [](Self&) { Load("Achivement"); }},
        {"FreeGold", Nothing},
        {"ActiveShied", [](Self& b) { b.ToggleBooster(BoosterKinds::SHIELD); }},
        {"ActiveBoom", [](Self& b) { b.ToggleBooster(BoosterKinds::BOMB); }},
        {"HomeLose", [](Self&) { BattleExit::DropBoosters(); }},
        {"ShowProfile", Nothing},
        {"RelileCrystal", [](Self& b) { b.RelileCrystal(); }},
        {"Home4PvP",
         [](Self&) {
             // Home is loaded from the callback given to LeaveRoom, not right after the call.
             LeaveSuperLeague();
             PvPGameFlowHandler::Instance().LeaveRoom([] { Load("Home"); });
         }},
        {"LeaveRoom4PvP", Nothing},
        {"LeaderBoard", Nothing},
        {"Vip", Nothing},
        {"Event", Nothing},
        {"Tournament", Nothing},
        {"Fanpage", Nothing},
        {"Rate", [](Self&) { OpenStorePage(); }},
        {"GiftCode", Nothing},
        {"More", Nothing},
        {"Tutorial", [](Self& b) { ShowWalkthrough(b.indexShow); }},
        {"GameTournament", Nothing},
        {"RankingPvP", Nothing},
        {"EndReplay", [](Self& b) { b.EndReplay(); }},
    };

    // A method added to the enum before the last one without its row, or the reverse, shifts this
    // name and stops the build. Rows swapped further up would pass, so their order has to be kept
    // by hand.
    static_assert(TABLE[static_cast<int>(Self::Method::RankingPvP)].message == "RankingPvP");
};

std::string_view ButtonController::NameOf(Method method) {
    return ButtonHandlers::TABLE[static_cast<int>(method)].message;
}

bool ButtonController::OnMessage(std::string_view message) {
    const auto& table = ButtonHandlers::TABLE;
    const auto* entry = std::ranges::find(table, message, &ButtonHandlers::Entry::message);
    // An unknown message and a null handler both answer false, which leaves the message to another
    // receiver on the object. If none knows it, OnPointerUp logs the error.
    if (entry == std::end(table) || !entry->handler) {
        return false;
    }
    entry->handler(*this);
    return true;
}

void ButtonController::HomeNotAds() {
    // The tournament is refreshed only when both flags are set.
    BattleExit::GoHomeDirectly(endless && bossLevel);
}

void ButtonController::NextLevel() {
    GameManager::difficultLevelCampaign = 0;
    // At the last level there is nothing to go on to, so it goes home; otherwise only the number
    // rises and no scene is loaded here.
    if (GameManager::levelScene >= SyncDataUtil::MAX_LEVEL) {
        HomeNotAds();
    } else {
        ++GameManager::levelScene;
    }
}

void ButtonController::Pause() {
    // Outside play the request is dropped, so this handler can't stop the clock then.
    if (GameManager::state == GameManager::State::Playing) {
        gob->SetActive(true);
        BattleExit::SetPaused(true);
    }
}

void ButtonController::Resume() {
    gob->SetActive(false);
    BattleExit::SetPaused(false);
}

void ButtonController::StartGame() {
    DialogItemManager::check = true;
    if (endless) {
        // The old run is marked as not resumable, and clearing the flag lets the revive button
        // show again in OnEnable.
        EndlessSave::RESUMABLE.Set(false);
        GameManager::relifeInlevel = false;
    }
    Load(endless ? "LoadingEndLess" : "Loading");
}

void ButtonController::InApp() {
    DialogInapp::Instance().Show(indexShow, true);
}

void ButtonController::Sound() {
    // Flip changes the run's setting and the indicator first; what gets passed on is its answer,
    // with 1 for on.
    SoundManager::Instance().SetSoundPref(Flip(Context::soundSetting, *gob));
}

void ButtonController::Music() {
    SoundManager::Instance().SetMusicPref(Flip(Context::musicSetting, *gob));
}

void ButtonController::EndReplay() {
    GameManager::relifeInlevel = false;
    const bool againstBoss = GameManager::Instance()->bossCampaign;
    // The button must sit two levels below the object that it closes.
    Object().Parent()->Parent()->SetActive(false);
    // A boss battle goes through its loading scene; others open the panel in `gob`.
    if (againstBoss) {
        Load("LoadingBoss");
    } else {
        gob->SetActive(true);
    }
}

void ButtonController::HomeVictory() {
    GameManager::difficultLevelCampaign = 0;
    // The difficulty is reset above this test, so a trial leaves with it at 0 as well.
    if (LeaveIfTrial()) {
        return;
    }
    ItemManager::isPause = false;
    Audio::SetListenerVolume(1);
    if (IsRatingDue()) {
        ShowRatePrompt([] { Load("Home"); });
    }
}

void ButtonController::NextVictory() {
    GameManager::difficultLevelCampaign = 0;
    if (LeaveIfTrial()) {
        return;
    }
    // Without a prompt NextLevel does the stepping. With one, the level rises only in the prompt's
    // callback, so it isn't raised twice.
    if (!IsRatingDue()) {
        NextLevel();
        return;
    }
    ShowRatePrompt([] {
        ++GameManager::levelScene;
        Load("ChoseLevel");
    });
}

void ButtonController::ReplayVictory() {
    // The trial test comes first because it also starts the load.
    if (LeaveIfTrial() || !IsRatingDue()) {
        return;
    }
    // The callback uses this button, which may be gone by the time it runs, hence the tie through
    // BoundTo. The prompts above capture nothing and need none.
    ShowRatePrompt(BoundTo(*this, [this] {
        Object().Parent()->Parent()->SetActive(false);
        gob->SetActive(true);
    }));
}
