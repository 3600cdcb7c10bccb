/*
 * Keeps the held turns, the next due time and the count of turns played as stored values. Nothing
 * here adds a turn when one falls due: callers compare the times and set the stock themselves.
 */
#include "battle/world_boss/world_boss_turns.h"

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "core/profile/progress.h"
#include "core/state/game_state.h"
#include "core/time/time_from_to_google.h"
#include "engine/platform/log.h"

namespace {

constexpr StoredDate NEXT_DUE{"IntervalTime"};
constexpr StoredInt PLAYED{"TimePlayBossWorld"};

}  // namespace

int WorldBossTurns::freeTurnBoss() {
    return WorldBossProgress::AllowanceFor(ItemManager::vip).maxTurns;
}

int WorldBossTurns::Held() {
    return WorldBossProgress::TURNS.GetOr(freeTurnBoss());
}

void WorldBossTurns::SetHeld(int turns) {
    WorldBossProgress::TURNS.Set(turns);
}

void WorldBossTurns::CountPlayed() {
    PLAYED.Add(1);
}

DateTime WorldBossTurns::Now() {
    return TimeFromToGoogle::Instance().Now();
}

DateTime WorldBossTurns::NextDue() {
    // The fallback is not stored, so until SetNextDue runs the answer moves along with the clock.
    return NEXT_DUE.GetOr(Now());
}

void WorldBossTurns::SetNextDue(DateTime due) {
    NEXT_DUE.Set(due);
}

int WorldBossTurns::MinutesPerTurn() {
    // It is 0 until start-up has set it.
    return std::max(GAMESTATE::timeWaitForOneTurn, 1);
}

void WorldBossTurns::RestartClock(int minutes) {
    // Counted from now and not from the old due time: 30 minutes at 12:00 give 12:30, whatever was
    // left before.
    const DateTime due = Now().AddMinutes(minutes);
    SetNextDue(due);
    Log::Info("time{}", due.ToIso());
}
