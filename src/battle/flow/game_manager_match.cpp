// How a battle turns a match's outcome into its result: the state, the prize, the rank points
// and the dialog.
#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/hud/ui_gameplay.h"
#include "core/inventory/item_manager.h"
#include "core/profile/standing.h"
#include "enemies/patterns/vorn_timer.h"
#include "engine/scene/scene_object.h"
#include "pvp/match/pvp_game_manager.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/room/room_manager.h"
#include "rewards/quests/daily_quest_manager.h"
#include "rewards/tasks/daily_task_manager.h"
#include "shop/wallet/gold_inapp.h"

namespace {

// Turns the outcome reported by the match flow into a paid and counted result. The four report
// methods only set the state; ShowMatchResult then starts the sequence that belongs to it. Each
// sequence waits two seconds, opens its effect and dialog, pays the prize if the match was won,
// and has CountMatch store the points and the win or loss. The state keeps the first outcome, and
// checkDelay keeps the result from being started twice.
constexpr float RESULT_DELAY_SECONDS = 2;

bool IsShown(const Ref<SceneObject>& object) {
    return object && object->IsActiveSelf();
}

void SwitchOn(const Ref<SceneObject>& object) {
    if (object) {
        object->SetActive(true);
    }
}

/// The bet times the players, as gold counted up or crystals.
void PayPrize(int players) {
    const PvPGameConfig& config = PvPGameFlowHandler::Instance().Config();
    // A bet of 100 pays 200 between two players and 400 among four. The floor at zero keeps a
    // negative bet from taking money from the winner.
    const int prize = std::max(0, config.bet * players);
    if (config.betType == BetType::Crystal) {
        GoldInapp::Instance().UpdateCrystal(prize, CollectCrystal::PvP);
    } else {
        GoldInapp::Instance().UpdateGold(prize, CollectGold::PvP);
        // Gold won in a match counts toward the day's PvP task.
        DailyTaskManager::UpdateData(0, 0, 0, prize);
    }
}

}  // namespace

void GameManager::ShowWinMulti() {
    // Looks at the two-player results only, so this method and ShowLoseMulti shut each other out,
    // as the four-player pair does with its own two states.
    if (state != State::WinMulti && state != State::LoseMulti) {
        state = State::WinMulti;
    }
}

void GameManager::ShowLoseMulti() {
    if (state != State::WinMulti && state != State::LoseMulti) {
        state = State::LoseMulti;
    }
}

void GameManager::ShowWin4Multi() {
    if (state != State::Win4Pvp && state != State::Lose4PvP) {
        state = State::Win4Pvp;
    }
}

void GameManager::ShowLose4Multi() {
    if (state != State::Win4Pvp && state != State::Lose4PvP) {
        state = State::Lose4PvP;
    }
}

void GameManager::ShowMatchResult() {
    // The flag is shared with GameOver, Win and OutOfTime, so whichever of them comes first blocks
    // the others.
    if (checkDelay) {
        return;
    }
    checkDelay = true;
    if (state != State::WinMulti) {
        VornTimer::Instance().Pause();
    }
    switch (state) {
        case State::WinMulti:
            Start(ShowVictoryPVP2Player(RESULT_DELAY_SECONDS));
            break;
        case State::LoseMulti:
            Start(ShowDefeatPVP2Player(RESULT_DELAY_SECONDS));
            break;
        case State::Win4Pvp:
            Start(ShowVictoryPVP4Player(RESULT_DELAY_SECONDS));
            break;
        default:
            Start(ShowDefeatPvP4Player(RESULT_DELAY_SECONDS));
            break;
    }
}

void GameManager::CountMatch(bool won, int players) {
    const StoredInt points = PvPStanding::RANK_POINTS;
    if (won) {
        points.Set(points.Get() + RoomManager::winPointEnd);
        // The quest receives the new total, not the gain: 45 points and a win worth 10 report 55.
        DailyQuestManager::UpdateData(points.Get(), TypeDailyQuest::PVP,
                                      IDDailyQuest::PVP_WIN_50_POINT);
        PvPStanding::WINS[players].Add(1);
    } else {
        // Rank points stop at zero: 5 points and a loss worth 8 leave 0.
        points.Set(std::max(0, points.Get() - RoomManager::losePointEnd));
        PvPStanding::LOSSES[players].Add(1);
    }
    PvPGameManager::playerData.winPercent = ItemManager::GetWLPercent(players);
    ItemManager::loadSuccess = false;
    if (players == 2) {
        ItemManager::peerLoadSuccess = false;
    }
}

Sequence GameManager::ShowVictoryPVP2Player(float delay) {
    co_await Seconds(delay);
    // After the wait the interface may be gone or the dialog already open. Leaving here also skips
    // the prize and the points, so a second run cannot pay again.
    if (!uiGameplayController || IsShown(uiGameplayController->dialogWin)) {
        co_return;
    }
    SwitchOn(uiGameplayController->fxWin);
    SwitchOn(uiGameplayController->dialogWin);
    PayPrize(2);
    uiGameplayController->HideUiObj();
    if (player) {
        player->SetActive(false);
    }
    CountMatch(true, 2);
    // Sent last, because CountMatch has just renewed winPercent in playerData.
    PvPGameFlowHandler::Instance().FireGameEvent(PvPSyncDataCode::GameDataChange,
                                                 PvPGameManager::playerData);
}

Sequence GameManager::ShowDefeatPVP2Player(float delay) {
    co_await Seconds(delay);
    if (!uiGameplayController || IsShown(uiGameplayController->dialogLose)) {
        co_return;
    }
    SwitchOn(uiGameplayController->fxLose);
    SwitchOn(uiGameplayController->dialogLose);
    uiGameplayController->HideUiObj();
    CountMatch(false, 2);
}

Sequence GameManager::ShowVictoryPVP4Player(float delay) {
    state = State::Win4Pvp;
    co_await Seconds(delay);
    if (!uiGameplayController) {
        co_return;
    }
    SwitchOn(uiGameplayController->fxWin);
    SwitchOn(uiGameplayController->dialogWin);
    // The prize follows the configured size of the match, not the number of players still present:
    // a bet of 50 with maxPlayer 4 pays 200.
    PayPrize(PvPGameFlowHandler::Instance().Config().maxPlayer);
    uiGameplayController->HideUiObj();
    CountMatch(true, 4);
}

Sequence GameManager::ShowDefeatPvP4Player(float delay) {
    // ShowMatchResult sends every state it has no case for here, so the state is set to agree with
    // the result shown.
    state = State::Lose4PvP;
    co_await Seconds(delay);
    if (!uiGameplayController) {
        co_return;
    }
    SwitchOn(uiGameplayController->fxLose);
    SwitchOn(uiGameplayController->dialogLose);
    uiGameplayController->HideUiObj();
    CountMatch(false, 4);
}
