// The lobby's turn clock, and the three ways to start a turn.
#include <fmt/format.h>

#include "battle/world_boss/game_manager_boss_word.h"
#include "battle/world_boss/world_boss_turns.h"
#include "core/profile/stored.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rewards/quests/daily_quest_manager.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/popup/shortage.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr StoredFlag FREE_TURN_USED{"FreeTurnByVideo"};
constexpr int GOLD_PER_MINUTE_SKIPPED = 1000;

// With `isFirstTimeStart` cleared, the clock adds turns one by one and no longer through
// `CheckOneTime`.
void NotePlayTapped() {
    PlayClick();
    AnalysticManager::PlayMode(ModePlay::BossWorld);
    GAMESTATE::isFirstTimeStart = false;
}

void EnterBattle() {
    PlayClick();
    WaitScene::Instance().LoadScene("BossWorldPlay");
}

}  // namespace

// Until the turn is due, only the countdown and the price change. Once it is due, a frame adds
// turns or, at the limit, stops the clock. `AddTurns` moves the due time on, so a turn still
// overdue is added in the next frame.
void GameManagerBossWord::RunTurnClock() {
    timeRemaning = intervalTime - WorldBossTurns::Now();
    if (timeRemaning > TimeSpan()) {
        Time->SetText(fmt::format("{:02}:{:02}", timeRemaning.Minutes(), timeRemaning.Seconds()));
        txtPricePlayNow->SetText(Grouped(PriceToPlayNow()));
        return;
    }
    if (GAMESTATE::isFirstTimeStart) {
        CheckOneTime();
    } else if (WorldBossTurns::Held() < WorldBossTurns::freeTurnBoss()) {
        AddTurns(1);
    } else {
        GAMESTATE::isMaxTurnInBossWorld = true;
    }
    CheckCountTime();
}

// It counts only the minutes of an absence. The clock then pays for its hours, a turn each frame.
void GameManagerBossWord::CheckOneTime() {
    const int wait = WorldBossTurns::MinutesPerTurn();
    // The extra `wait` counts the turn that has just come due. With a wait of 20 and 45 minutes
    // overdue, (20 + 45) / 20 gives 3 turns, and the due time moves 60 minutes, to 15 from now.
    const int earned = (wait - timeRemaning.Minutes()) / wait;
    if (WorldBossTurns::Held() + earned < WorldBossTurns::freeTurnBoss()) {
        AddTurns(earned);
    } else {
        GAMESTATE::isMaxTurnInBossWorld = true;
        WorldBossTurns::SetHeld(WorldBossTurns::freeTurnBoss());
    }
    GAMESTATE::isFirstTimeStart = false;
}

void GameManagerBossWord::AddTurns(int turns) {
    // Counts from the old due time and not from now, so minutes already waited towards the next
    // turn are kept.
    intervalTime = intervalTime.AddMinutes(turns * WorldBossTurns::MinutesPerTurn());
    WorldBossTurns::SetNextDue(intervalTime);
    WorldBossTurns::SetHeld(WorldBossTurns::Held() + turns);
}

// `play` and `playNow` exclude each other: the first needs a held turn, the second needs none. The
// free turn also needs its flag unset.
void GameManagerBossWord::CheckCountTime() {
    const int turns = WorldBossTurns::Held();
    countTime->SetActive(turns < WorldBossTurns::freeTurnBoss());
    play->SetActive(turns > 0);
    playNow->Object().SetActive(turns <= 0);
    btnFreeTurn->SetActive(turns <= 0 && !FREE_TURN_USED.Get());
    totalTurn->SetText(std::to_string(turns));
}

// Whole minutes only: with 7:59 left the price is 7000, and in the last minute it is 0.
int GameManagerBossWord::PriceToPlayNow() const {
    // Never below 0, which would pay the player.
    return std::max(timeRemaning.Minutes(), 0) * GOLD_PER_MINUTE_SKIPPED;
}

// Takes a turn without checking for one; it relies on `CheckCountTime` showing its button only
// while a turn is held.
void GameManagerBossWord::PlayBossWorld() {
    NotePlayTapped();
    WorldBossTurns::SetHeld(WorldBossTurns::Held() - 1);
    WorldBossTurns::CountPlayed();
    EnterBattle();
}

void GameManagerBossWord::PlayNow() {
    NotePlayTapped();
    GoldInapp& wallet = GoldInapp::Instance();
    const int price = PriceToPlayNow();
    // Returns before anything is charged or counted, so a player short of gold loses nothing.
    if (!wallet.CheckGold(price)) {
        OfferMoreGold();
        return;
    }
    wallet.UpdateGold(-price, SpendGold::BossWorld);
    WorldBossTurns::CountPlayed();
    // The skipped wait has been paid for, so the next one starts at full length. The held turns
    // stay as they are.
    WorldBossTurns::RestartClock(WorldBossTurns::MinutesPerTurn());
    DailyQuestManager::UpdateData(1, TypeDailyQuest::BOSS, IDDailyQuest::BOSS_PLAY_BOSS_WORLD);
    EnterBattle();
}

void GameManagerBossWord::FreeTurnByVideo() {
    Start(DoneVideo());
}

Sequence GameManagerBossWord::DoneVideo() {
    co_await NextFrame();
    // Stored before the battle loads, so the button stays hidden on the next visit.
    FREE_TURN_USED.Set();
    btnFreeTurn->SetActive(false);
    EnterBattle();
}
