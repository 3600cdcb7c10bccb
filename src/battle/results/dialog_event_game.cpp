/*
 * Shows the coins of an event level, adds the level's bonus on a win, and pays the sum into the
 * event's own coin store. OnEnable does all of this, after counting the player's first visit to
 * the event. The bonus is worked out twice, once for its own line and once for the total, and
 * TakeBonusTurn decides both times whether it is still due. Its stored marks are kept by event
 * name, so one event does not use up the bonus of another.
 */
#include "battle/results/dialog_event_game.h"

#include <array>

#include "battle/flow/game_manager.h"
#include "battle/hud/ui_gameplay.h"
#include "core/profile/progress.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/text.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/events/event_levels.h"

namespace {

constexpr auto& eventCoinAward = EventLevels::WIN_BONUS;

// Endings of the key that marks an event as passed.
constexpr const char* LAST_BONUS_SHOWN = "FirstTimeBonus";
// Showing and paying need a key each. With a shared one, the bonus line would use up the turn and
// the total would then leave the bonus out.
constexpr const char* LAST_BONUS_PAID = "FirstTime";

// Levels count from 1, and a level outside the table has a bonus of 0.
int LevelBonus() {
    const int level = GameManager::levelScene;
    return level >= 1 && level <= std::ssize(eventCoinAward) ? eventCoinAward[level - 1] : 0;
}

/// The last level marks the event as passed before its own result opens, so one more bonus is due
/// after that mark.
bool TakeBonusTurn(const char* ending) {
    // Until the event is passed, the answer is yes and no turn is marked, so replays of its levels
    // earn the bonus too.
    if (!EventProgress::ALL_PASSED[GAMESTATE::nameEvent].Get()) {
        return true;
    }
    const StoredFlag taken = EventProgress::ALL_PASSED[GAMESTATE::nameEvent + ending];
    const bool isDue = !taken.Get();
    taken.Set();
    return isDue;
}

// The stored flag lets an event count once towards the achievement, however many of its results
// are opened.
void CountFirstVisit() {
    const StoredFlag joined = EventProgress::JOINED[GAMESTATE::nameEvent];
    if (!joined.Get()) {
        ++AchivermentManager::timeJoinEvent;
        AchivermentManager::UpdateData();
        joined.Set();
    }
}

}  // namespace

void DialogEventGAme::OnEnable() {
    CountFirstVisit();
    ShowDarkBackground();
    time->SetText(ToMinutesSeconds(BattleSeconds()));
    eventCoin->SetText(Grouped(GameManager::goldMake));
    ShowGoldBossKill();
    ShowGoldTotal();
}

void DialogEventGAme::ShowGoldBossKill() {
    // The win is tested first, so that a defeat does not use up the turn.
    bonus->SetText(Grouped(isWin && TakeBonusTurn(LAST_BONUS_SHOWN) ? LevelBonus() : 0));
}

void DialogEventGAme::ShowGoldTotal() {
    const int coins =
        GameManager::goldMake + (isWin && TakeBonusTurn(LAST_BONUS_PAID) ? LevelBonus() : 0);
    total->SetText(Grouped(coins));
    // This is the payment, and it takes the same sum as the label shows.
    EventProgress::COINS[GAMESTATE::nameEvent].Add(coins);
}

void DialogEventGAme::OnFirstFrame() {
    ArmBackKey();
    PlayResultMusic(isWin);
    if (isWin) {
        PlayGoldAnimation();
    }
}

void DialogEventGAme::OnDisable() {
    ResultDialog::OnDisable();
    if (!Scenes::IsTearingDown()) {
        UIGameplay::instance->HideUiObj();
    }
}
