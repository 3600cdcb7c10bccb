// Where the buttons of the result dialogs lead.
#include "battle/flow/game_manager.h"
#include "battle/hud/battle_exit.h"
#include "battle/hud/outside_links.h"
#include "battle/hud/ui_gameplay.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/save/sync_data_util.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "home/boosters/ui_custom_item.h"
#include "home/missions/ui_level_special.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/room/room_manager.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr int SUPER_LEAGUE_FILTER = 10000;

void Load(std::string_view scene) {
    WaitScene::Instance().LoadScene(scene);
}

// The scene change is handed to LeaveRoom as its callback, so the lobby opens only when the room
// handler runs it. The super league is left first, before the room is given up.
void LeaveMatch() {
    LeaveSuperLeague();
    PvPGameFlowHandler::Instance().LeaveRoom([] { Load("EndLessChose"); });
}

void LeaveMatchOrGoHome() {
    if (GameManager::Instance()->GetGameMode() == GamePlayMode::PVP) {
        LeaveMatch();
    } else {
        Load("Home");
    }
}

// The home buttons call this, while the replay and refind buttons do not. ClickRefind still reads
// isPvpFullSkill to pick its room filter, so the flag has to last until the player really goes
// home.
void ReturnLoans() {
    ItemManager::isPvpFullSkill = false;
    ItemManager::EnableSkinSuperLeague();
}

bool IsRatingDue() {
    return IsRatePromptDue({4, 8});
}

// The level is a static of the manager and is changed before the load, so the new value is already
// in place when the level choice opens.
void ChooseLevelAhead(int levels) {
    GameManager::levelScene += levels;
    Load("ChoseLevel");
}

}  // namespace

// The event test comes first, so an event battle returns to its event whatever its game mode.
// CheckClickClose also ends here once an offer that stood in the way home is closed.
void UIGameplay::LoadHomeOrEvent() {
    if (GameManager::Instance()->isEvent) {
        Load("Event");
    } else {
        LeaveMatchOrGoHome();
    }
}

void UIGameplay::ClickHome() {
    ReturnLoans();
    BattleExit::ClearBoosters();
    LeaveMatchOrGoHome();
}

void UIGameplay::ClickHomeLose() {
    PlayClick();
    ReturnLoans();
    // Boosters are dropped before the routes part, so the way through the offer and the direct one
    // both start with them gone.
    BattleExit::DropBoosters();
    // The one way out that passes an offer, so that none stands between two battles.
    const GameManager& battle = *GameManager::Instance();
    if (battle.isEvent || battle.GetGameMode() == GamePlayMode::PVP) {
        LoadHomeOrEvent();
    } else {
        CheckShowInapp(static_cast<int>(AfterOffer::Leave));
    }
}

void UIGameplay::ClickHomeWin() {
    PlayClick();
    ReturnLoans();
    // An event returns straight to its own scene and never asks for a rating. Otherwise the prompt
    // is given the way home as its callback, because nothing after this chain would load a scene.
    if (isEvent) {
        Load("Event");
    } else if (IsRatingDue()) {
        ShowRatePrompt(BoundTo(*this, [this] { LoadHomeOrEvent(); }));
    } else {
        LoadHomeOrEvent();
    }
}

void UIGameplay::ClickHomeTournament() {
    Load("Tournament");
}

void UIGameplay::ClickReplayWin() {
    PlayClick();
    // The order of the tests matters. A campaign boss reloads through its own loading scene
    // whatever levelScene holds, and level 0 goes to the upgrade scene before a rating can be
    // asked for.
    if (GameManager::Instance()->bossCampaign) {
        Load("LoadingBoss");
    } else if (GameManager::levelScene == 0) {
        Load("Upgrade");
    } else if (IsRatingDue()) {
        ShowRatePrompt(BoundTo(*this, [this] { ReplayAfterWin(); }));
    } else {
        UICustomItem::Instance().Show(false);
    }
}

void UIGameplay::ReplayAfterWin() {
    dialogWin->SetActive(false);
    UICustomItem::Instance().Show(false);
}

void UIGameplay::ClickReplayLose() {
    PlayClick();
    ItemManager::activeBoom = false;
    ItemManager::activeInvi = false;
    EndReplay();
}

// Starts another attempt after a loss. A campaign boss reloads at once. The other modes hide their
// own result dialog and open a selection popup over the same scene, so the dialog of the current
// mode must be wired here.
void UIGameplay::EndReplay() {
    // The free revive in UISaveMe::ChooseOption is barred while this flag is set, so a new attempt
    // has to clear it.
    GameManager::relifeInlevel = false;
    if (GameManager::Instance()->bossCampaign) {
        Load("LoadingBoss");
    } else if (endless) {
        dialogEndless->SetActive(false);
        UICustomItem::Instance().Show(true);
    } else if (ItemManager::isSpecialMode) {
        dialogSpecialResult->SetActive(false);
        UILevelSpecial::Instance().Show(ItemManager::levelSpecial);
    } else {
        dialogLose->SetActive(false);
        UICustomItem::Instance().Show(false);
    }
}

void UIGameplay::ClickNextLevel() {
    PlayClick();
    if (ItemManager::isSpecialMode) {
        BattleExit::ClearBoosters();
    }
    // A boss win returns to the level choice with levelScene unchanged. The early return also
    // keeps the campaign difficulty from being reset below.
    if (GameManager::Instance()->bossCampaign) {
        ItemManager::isBackBoss = true;
        Load("ChoseLevel");
        return;
    }
    GameManager::difficultLevelCampaign = 0;
    // On the last level there is nothing to move on to, so the player goes home instead. The
    // argument is true for a tournament, which is both endless and a boss level.
    if (GameManager::levelScene >= SyncDataUtil::MAX_LEVEL) {
        BattleExit::GoHomeDirectly(endless && bossLevel);
    } else if (IsRatingDue()) {
        ShowRatePrompt([] { ChooseLevelAhead(1); });
    } else {
        // Levels 3, 7 and 11 leave a remainder of 3, and a step of two passes over the multiple of
        // four that follows. From 7 the choice opens on 9, and from 8 the single step leads to 9
        // as well.
        const bool bossIsNext = GameManager::levelScene % 4 == 3;
        ChooseLevelAhead(bossIsNext ? 2 : 1);
    }
}

void UIGameplay::ClickUpgrade() {
    ItemManager::shipRecommend = 0;
    SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_MENU1);
    Load("Upgrade");
}

void UIGameplay::ClickReplay() {
    CheckGoldOrCrystal(true);
}

void UIGameplay::ClickRefind() {
    // This is a reference, so the filters set below are already in the handler's own configuration
    // when CheckGoldOrCrystal starts the search. Without a password the filters stay as they were.
    PvPGameConfig& config = PvPGameFlowHandler::Instance().Config();
    if (!config.password.empty()) {
        const auto league = static_cast<int>(RoomManager::CalcCPRange());
        config.roomFilters = ItemManager::isPvpFullSkill
                                 ? std::vector{SUPER_LEAGUE_FILTER}
                                 : RoomManager::CalcDevideCPRange(config.maxPlayer == 2, league);
    }
    CheckGoldOrCrystal(false);
}

// Checks that the wallet covers the bet before another match starts; nothing is deducted here. A
// bet type other than gold is checked and refused as crystals. On a refusal the dialog is handed
// LeaveMatch as its last action, so the player is led out of the room instead of into a match.
void UIGameplay::CheckGoldOrCrystal(bool replay) {
    PvPGameFlowHandler& match = PvPGameFlowHandler::Instance();
    const GoldInapp& wallet = GoldInapp::Instance();
    const int bet = match.Config().bet;
    const bool inGold = match.Config().betType == BetType::Gold;
    if (!(inGold ? wallet.CheckGold(bet) : wallet.CheckCrystal(bet))) {
        const char* refusal = inGold ? "msg_not_enough_gold_1" : "msg_not_enough_crystal_1";
        DialogConfirm::Instance().Show(Tr(refusal), {}, LeaveMatch);
    } else if (replay) {
        match.Replay();
    } else {
        match.QuickPlayOther();
    }
}
