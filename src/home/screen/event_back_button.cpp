/*
 * Decides what one press of the back button does in each scene. `HandlerClick` first lets running
 * reward animations swallow the press, then tries to close a reward panel, and only then runs the
 * step chosen by `type`. Most steps peel off one layer at a time: an open popup closes first, and
 * a later press leaves the scene. The helpers that close something return whether they did, and
 * the order of the conditions built from them is what keeps a press from doing two things.
 */
#include "home/screen/event_back_button.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/hud/dialog_pause_ads.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/hud/ui_pause.h"
#include "battle/hud/ui_save_me.h"
#include "battle/world_boss/game_manager_boss_word.h"
#include "community/chat/chat_panel_manager.h"
#include "community/clans/clan_home_manager.h"
#include "core/debug/trel_debug.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/dialogs/ui_wating.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/popups/popup_manager.h"
#include "core/profile/progress.h"
#include "core/scenes/game_context.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/platform/device.h"
#include "engine/ui/input.h"
#include "home/hangar/icon_pick_upgrade.h"
#include "home/map/ui_choose_level.h"
#include "home/missions/ui_end_special_mode.h"
#include "home/screen/home_controller.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/room/room_manager.h"
#include "rewards/events/manager.h"
#include "rewards/panel/ui_reward_all.h"
#include "rewards/quests/daily_quest_manager.h"
#include "rewards/spin/spin_controller.h"

using ZembraAPI::BasePopup;
using ZembraAPI::PopupManager;

namespace {

bool IsShowing(Ref<SceneObject> object) {
    // The null test must come first, as several callers pass references that may be empty.
    return object && object->IsActiveSelf();
}

bool HideIfShowing(Ref<SceneObject> object) {
    if (!IsShowing(object)) {
        return false;
    }
    object->SetActive(false);
    return true;
}

bool CloseRewardPanel() {
    const Ref<UIRewardAll> panel = UIRewardAll::instance;
    // The second panel is tried only if the first was not showing, so one press closes one of
    // them.
    return panel && (HideIfShowing(panel->uiReward) || HideIfShowing(panel->uiRewardResult));
}

bool ClosePopup() {
    return PopupManager::Instance().SequenceHidePopup();
}

void Load(std::string_view scene) {
    WaitScene::Instance().LoadScene(scene);
}

void BackTo(std::string_view scene) {
    if (!ClosePopup()) {
        Load(scene);
    }
}

bool IsPlaying() {
    return GameManager::state == GameManager::State::Playing;
}

/// The pause popup is left alone: hiding it would not set time going again.
bool CloseBattlePopup() {
    BasePopup* top = PopupManager::Instance().Top();
    // Answering false for the pause popup tells the caller that nothing was closed, so it goes on
    // to its other checks.
    if (!top || dynamic_cast<UIPause*>(top)) {
        return false;
    }
    auto* revived = dynamic_cast<DialogPauseAds*>(top);
    // A dialog that is showing is left through its own resume action instead of being merely
    // hidden.
    if (revived && revived->IsShowed()) {
        revived->ClickResume();
    } else {
        top->Hide();
    }
    return true;
}

void LeaveMatchRoom() {
    LeaveSuperLeague();
    // The scene change is handed to `LeaveRoom` as a callback, so that the room controls when it
    // happens.
    PvPGameFlowHandler::Instance().LeaveRoom([] { Load("EndLessChose"); });
}

void BackAtHome() {
    const HomeController& home = HomeController::Instance();
    // A turning wheel or an opening chest must finish, so the press is ignored.
    if (home.isSpinning || home.isOpenChest) {
        return;
    }
    // The open chat panel closes before the game asks to quit.
    if (const Ref<ChatPanelManager> chat = ChatPanelManager::Instance(); chat && chat->isShowed) {
        chat->OnHideClick();
        return;
    }
    if (home.isStaySpin) {
        SpinController::Instance().CloseAbout();
    } else if (!GAMESTATE::isWaitting && !ClosePopup()) {
        DialogConfirm::Instance().Show(Tr("popup_quit_game"), Device::RequestQuit);
    }
}

void BackInHangar() {
    if (ClosePopup()) {
        return;
    }
    // Trying out a skin or ship ends here, even if the press goes on to close just the skin view
    // and the player stays in the hangar.
    ItemManager::skinTryNow = 0;
    ItemManager::shipTryNow = 0;
    ItemManager::miniShipTryNow = 0;
    TrelDebug::LogMessage("Back");
    IconPickUpgrade* hangar = IconPickUpgrade::Existing();
    // Home is loaded when there is no hangar view or when it had no skin view to close.
    if (!hangar || !hangar->CloseSkinView()) {
        Load("Home");
        ItemManager::isInUpgrade = false;
    }
}

void BackInMenu() {
    // While a ship is being recommended and the level chooser exists, the press does nothing.
    if (ItemManager::shipRecommend == 0 || !UIChooseLevel::instance) {
        BackTo("Home");
    }
}

void LeaveFinishedBattle(const GameManager& battle) {
    // A won endless run is handled before any popup, so an open one does not delay leaving.
    // Clearing `RESUMABLE` stops the mode chooser from offering to continue the finished run.
    if (battle.isWinEndless) {
        EndlessSave::RESUMABLE.Set(false);
        DailyQuestManager::isGoEndless = true;
        Load("ChoseLevel");
    } else if (ClosePopup()) {
        return;
    } else if (battle.multiPlayer || battle.fourPvP) {
        LeaveMatchRoom();
    } else {
        Load("Home");
    }
}

void BackInChat() {
    const Ref<ChatPanelManager> chat = ChatPanelManager::Instance();
    if (chat && chat->isShowed) {
        chat->OnHideClick();
    } else {
        BackTo("Home");
    }
}

void BackToTournament() {
    if (!ClosePopup()) {
        // The player's own range is stored before loading, and `BackInTournament` later compares
        // against it to tell the own league from another one.
        ItemManager::activeTourCP = RoomManager::CalcCPRange();
        Load("Tournament");
    }
}

void BackInTournament() {
    const bool isOwnLeague = ItemManager::activeTourCP == RoomManager::CalcCPRange();
    BackTo(isOwnLeague ? "ChoseLevel" : "TournamentLeague");
}

void BackInEvent() {
    if (Manager* event = Manager::Existing()) {
        event->Back();
    }
}

void BackAtWorldBoss() {
    const Ref<GameManagerBossWord> lobby = GameManagerBossWord::instance;
    // The reward list closes first, then a popup, and with neither open the press leads home. The
    // lobby may be absent, in which case its list is skipped.
    if (!(lobby && HideIfShowing(lobby->listReward)) && !ClosePopup()) {
        Scenes::Load("Home");
    }
}

void BackInWorldBossBattle() {
    // During the fight the press is ignored and no popup is touched. The turn's damage total is
    // reset only when the battle is really left.
    if (!IsPlaying() && !ClosePopup()) {
        ItemManager::totalDameInTurn = 0;
        Load("BossWorldLoopy");
    }
}

void PauseBattle() {
    if (GameManager::state != GameManager::State::WaitWin) {
        PlayClick();
        UIPause::Instance().PauseActive();
    }
}

void BackInClan() {
    PlayClick();
    BasePopup* top = PopupManager::Instance().Top();
    if (!top) {
        ClanHomeManager::Instance().BackAction();
    } else if (!dynamic_cast<UIWating*>(top)) {
        top->Hide();
    }
}

void BackInMatchLobby() {
    PlayClick();
    if (!ClosePopup()) {
        // The match mode is cleared only when leaving, as closing a popup keeps the player in the
        // lobby.
        ItemManager::pvpMode = PvPMode::None;
        Load("EndLessChose");
        SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_MENU1);
    }
}

}  // namespace

void EventBackButton::OnFrame() {
    if (Input::WasBackPressed()) {
        HandlerClick();
    }
}

void EventBackButton::HandlerClick() {
    PlayClick();
    // `CloseRewardPanel` acts as well as answers, so it stands last: while an animation or the
    // daily gift is showing, it is never called.
    if (ItemManager::isAnimGoldReceive || ItemManager::isShowDailyGift || CloseRewardPanel()) {
        return;
    }
    RunStepOfScene();
}

bool EventBackButton::CloseObjInList() {
    // `any_of` stops at the first object that was showing, so one call hides at most one, in list
    // order.
    return std::ranges::any_of(listObj, HideIfShowing);
}

void EventBackButton::RunStepOfScene() {
    switch (type) {
        case BackType::HOME:
            return BackAtHome();
        case BackType::MENU:
        case BackType::LEVEL_MAP:
            return BackInMenu();
        case BackType::HANGAR:
            return BackInHangar();
        case BackType::BATTLE:
            return BackInBattle();
        case BackType::MATCH_ROOM:
            // While the room forbids leaving, the press has no effect.
            if (RoomManager::isCanLeaveRoom) {
                LeaveMatchRoom();
            }
            return;
        case BackType::CHAT:
            return BackInChat();
        case BackType::TO_TOURNAMENT:
            return BackToTournament();
        case BackType::TO_MATCH_CHOOSER:
            return BackTo("EndLessChose");
        case BackType::TOURNAMENT:
            return BackInTournament();
        case BackType::EVENT:
            return BackInEvent();
        case BackType::EVENT_BATTLE:
            return BackInEventBattle();
        case BackType::WORLD_BOSS:
            return BackAtWorldBoss();
        case BackType::WORLD_BOSS_BATTLE:
            return BackInWorldBossBattle();
        case BackType::MATCH_LOADING:
            // The loading screen is taken down in any case, even if `BackTo` then closes a popup
            // and stays.
            WaitScene::Instance().HideLoading();
            return BackTo("EndlessChose");
        case BackType::PAUSABLE_BATTLE:
            return PauseBattle();
        case BackType::CLAN:
            return BackInClan();
        case BackType::MATCH_LOBBY:
            return BackInMatchLobby();
        case BackType::TO_ARENA:
            PlayClick();
            return BackTo("ArenaHome");
        default:
            return;
    }
}

void EventBackButton::BackInBattle() const {
    // The tutorial test comes first, so back cannot close a battle popup during the tutorial.
    if (GameContext::Instance().isTutorial || CloseBattlePopup()) {
        return;
    }
    // From here the first state that applies wins: the revive offer is skipped, a mission result
    // goes home, a running battle calls `SaveEndless`, and a finished one is left. In any other
    // state, such as before `endGameSuccess` is set, nothing happens.
    if (IsShowing(UIGameplay::instance->dialogSaveMe)) {
        UISaveMe::instance->ClickSkip();
    } else if (auto* missionResult = Scenes::FindFirst<UIEndSpecialMode>()) {
        missionResult->ClickHome();
    } else if (IsPlaying()) {
        GameManager::Instance()->SaveEndless();
    } else if (endGameSuccess) {
        LeaveFinishedBattle(*GameManager::Instance());
    }
}

void EventBackButton::BackInEventBattle() const {
    // Each test runs only if those before it let it, so a popup closed on the way uses up the
    // press, and a running battle is never left.
    if (!CloseBattlePopup() && !IsPlaying() && !ClosePopup() && endGameSuccess) {
        Load("Event");
    }
}
