// Where a battle hands over to the results of a match or a tournament.
#include "battle/flow/game_manager.h"
#include "battle/hud/battle_exit.h"
#include "battle/hud/time_controller.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/hud/ui_pause.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/localization/tr.h"
#include "core/profile/standing.h"
#include "core/scenes/wait_scene.h"
#include "core/time/count_down.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"
#include "social/tournaments/tournament_handler.h"

namespace {

// Reports a tournament run's wave and time, keeps the best waves, and closes the battle when the
// tournament itself ends. ShowEndLess uses SendEndGameTournament for a run that ends by itself,
// while OnTournamentEvent uses it when the reward phase begins and then shows a notice that leads
// to the tournament scene. The flags endEvent and showEndTournament tell ShowEndLess and GameOver
// that this has happened.
constexpr int SECONDS_PER_MINUTE = 60;

// A missing key counts as 0, and an equal or lower wave writes nothing.
void RaiseTo(const StoredInt& key, int wave) {
    if (wave > key.GetOr(0)) {
        key.Set(wave);
    }
}

}  // namespace

void GameManager::SendEndGameTournament() {
    const int seconds = timeController ? timeController->timebonus : 0;
    // 125 seconds are passed on as 2 minutes and 5 seconds.
    const std::string time =
        CountDownClock::FormatTime(seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
    const int wave = CurrentWave();
    TournamentHandler::Instance().SendUserMatchInfo(wave, time, [] {
        // Looked up again when the callback runs, since the handler may no longer exist by then.
        if (TournamentHandler* handler = TournamentHandler::Existing()) {
            handler->checkUpdate = true;
        }
    });
    RaiseTo(TournamentStanding::BEST_WAVE_EVER, wave);
    RaiseTo(TournamentStanding::BEST_WAVE, wave);
}

void GameManager::OnTournamentEvent(EventFireState event) {
    // An open pause popup is closed first, and the same event is then handled again from the
    // popup's callback.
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
        // Noted before either dialog is hidden, because IsShowing could no longer tell afterwards.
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
        // A repeated event finds this set and does not show the notice to a living player again.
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
