// Where a battle hands over to the results of a match or a tournament.
#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/hud/battle_exit.h"
#include "battle/hud/time_controller.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/hud/ui_pause.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/standing.h"
#include "core/scenes/wait_scene.h"
#include "core/time/count_down.h"
#include "enemies/patterns/vorn_timer.h"
#include "engine/scene/scene_object.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"
#include "pvp/match/pvp_game_manager.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/room/room_manager.h"
#include "shop/wallet/gold_inapp.h"
#include "social/tournaments/tournament_handler.h"

namespace {

constexpr int SECONDS_PER_MINUTE = 60;
constexpr float RESULT_DELAY_SECONDS = 2;

void RaiseTo(const StoredInt& key, int wave) {
    if (wave > key.GetOr(0)) {
        key.Set(wave);
    }
}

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
    const int prize = std::max(0, config.bet * players);
    if (config.betType == BetType::Crystal) {
        GoldInapp::Instance().UpdateCrystal(prize, CollectCrystal::PvP);
    } else {
        GoldInapp::Instance().UpdateGold(prize, CollectGold::PvP);
    }
}

}  // namespace

void GameManager::ShowWinMulti() {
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
        PvPStanding::WINS[players].Add(1);
    } else {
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
    PayPrize(PvPGameFlowHandler::Instance().Config().maxPlayer);
    uiGameplayController->HideUiObj();
    CountMatch(true, 4);
}

Sequence GameManager::ShowDefeatPvP4Player(float delay) {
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

void GameManager::SendEndGameTournament() {
    const int seconds = timeController ? timeController->timebonus : 0;
    const std::string time =
        CountDownClock::FormatTime(seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
    const int wave = CurrentWave();
    TournamentHandler::Instance().SendUserMatchInfo(wave, time, [] {
        if (TournamentHandler* handler = TournamentHandler::Existing()) {
            handler->checkUpdate = true;
        }
    });
    RaiseTo(TournamentStanding::BEST_WAVE_EVER, wave);
    RaiseTo(TournamentStanding::BEST_WAVE, wave);
}

void GameManager::OnTournamentEvent(EventFireState event) {
    if (UIPause* pause = UIPause::Existing(); pause && !pause->IsHiding()) {
        BattleExit::SetPaused(false);
        // The popup is gone when this runs, so it holds the battle by reference.
        pause->Hide([battle = Ref<GameManager>(*this), event] {
            if (battle) {
                battle->OnTournamentEvent(event);
            }
        });
        return;
    }
    if (event != EventFireState::StartReward) {
        return;
    }
    const std::string text = Tr("txt_tournament_end");
    SendEndGameTournament();
    UIGameplay& screen = *uiGameplayController;
    const Player* ship = player ? player->Get<Player>() : nullptr;
    if (ship && ship->IsDeath()) {
        const bool closed = IsShowing(screen.dialogSaveMe) || IsShowing(screen.dialogEndless);
        if (IsShowing(screen.dialogSaveMe)) {
            screen.HideSaveMe();
        } else if (IsShowing(screen.dialogEndless)) {
            screen.dialogEndless->SetActive(false);
        }
        if (closed) {
            showEndTournament = true;
            ShowEndNotice(text);
        }
    } else if (!endEvent) {
        endEvent = true;
        if (PlayerController* controller = Scenes::FindFirst<PlayerController>()) {
            controller->Object().SetActive(false);
        }
        showEndTournament = true;
        ShowEndNotice(text);
    }
    endEvent = true;
}

void GameManager::ShowEndNotice(const std::string& text) {
    DialogConfirm::Instance().Show(text, {}, [] { WaitScene::Instance().LoadScene("Tournament"); });
}
