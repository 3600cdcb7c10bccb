/*
 * Fills in the three endings of an endless run from the battle's totals. Both endless dialogs
 * report the run to the daily quests, and the milestone dialog also grants its prize; the
 * tournament dialog stores the best wave instead. This work is done in OnEnable, so a dialog
 * should be switched on once for a run. The gold total goes through ShowGoldTotal of the base,
 * which may schedule the doubling that OnDisable has to cancel.
 */
#include "battle/results/endless_results.h"

#include "battle/endless/endless_level_generator.h"
#include "battle/flow/game_manager.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/results/gold_double_view.h"
#include "core/inventory/item_manager.h"
#include "core/profile/progress.h"
#include "core/profile/standing.h"
#include "core/scenes/wait_scene.h"
#include "core/utilities/text_extensions.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rewards/quests/daily_quest_manager.h"
#include "shop/wallet/gold_inapp.h"

namespace {

void ReportRun() {
    DailyQuestManager::UpdateData(GameManager::goldMake, TypeDailyQuest::ENDLESS,
                                  IDDailyQuest::ENDLESS_GET_1000_GOLD);
    DailyQuestManager::UpdateData(1, TypeDailyQuest::ENDLESS, IDDailyQuest::ENDLESS_PLAY_3_TIME);
}

// The reward's `quality` is an amount: gold, crystals or a number of chests, as its type says.
void Grant(const EndlessRewardInfo& reward) {
    switch (reward.type) {
        case EndlessRewardType::Gold:
            GoldInapp::Instance().UpdateGold(reward.quality, CollectGold::Endless);
            break;
        case EndlessRewardType::Crystal:
            GoldInapp::Instance().UpdateCrystal(reward.quality, CollectCrystal::Endless);
            break;
        case EndlessRewardType::Normal:
            ItemManager::AddNormalChest(reward.quality, CollectChest::Endless);
            break;
        case EndlessRewardType::Epic:
            ItemManager::AddEpicChest(reward.quality, CollectChest::Endless);
            break;
    }
}

}  // namespace

void DialogEndless::OnEnable() {
    // Also decides whether the total may be doubled, so that a run without gold does not play a
    // count from 0 to 0.
    const bool hasGold = GameManager::goldMake > 0;
    PlayResultMusic(false);
    ReportRun();
    txtGold->SetText(Grouped(GoldFromWaves()));
    txtBossGold->SetText(Grouped(GameManager::goldBossMake));
    txtWave->SetText(std::to_string(WaveReached()));
    if (hasGold && GameManager::Instance()->GetGameMode() == GamePlayMode::Endless) {
        PlayGoldAnimation();
    }
    ShowDarkBackground();
    OfferDoubleGoldIfDue();
    ArmBackKey();
    ShowGoldTotal(hasGold);
}

void UIEndlessWin::OnCreate() {
    claimBtn->onClick.Add(*this, &UIEndlessWin::OnNextClick);
}

// A stored milestone of 2 means that the first has just been reached, and 2 - 2 gives its reward
// at index 0.
void UIEndlessWin::OnEnable() {
    PlayResultMusic(true);
    ArmBackKey();
    GameManager::Instance()->isWinEndless = true;

    // The stored milestone counts from 1 and has already moved on to the next.
    const EndlessRewardInfo rewardInfo =
        EndlessLevelGenerator::GetRewardInfo(EndlessLevelGenerator::GetSaveMileStone() - 2);
    // The amount is written to every group, but just the one whose index equals the reward's type
    // is left on.
    for (int kind = 0; kind < REWARD_KINDS; ++kind) {
        rewardQualityTexts[kind]->SetText("x" + Grouped(rewardInfo.quality));
        groupReward[kind]->SetActive(kind == static_cast<int>(rewardInfo.type));
    }
    goldWave->SetText(Grouped(GameManager::goldMake - GameManager::goldBossMake));
    goldBoss->SetText(Grouped(GameManager::goldBossMake));
    ReportRun();
    // The prize is granted on opening, not by the claim button, so leaving in another way does not
    // lose it.
    Grant(rewardInfo);
    UIGameplay::instance->uiDoubleGold->Show();
    ShowGoldTotal();
}

// The prize is already paid, so this just ends the run and leaves. The flag is set before the
// scene changes, for the level screen to find.
void UIEndlessWin::OnNextClick() {
    EndlessSave::RESUMABLE.Set(false);
    DailyQuestManager::isGoEndless = true;
    WaitScene::Instance().LoadScene("ChoseLevel");
}

// Clears the run here as well, for when the dialog closes without a click on the button. The base
// call must stay, as it cancels the pending doubling.
void UIEndlessWin::OnDisable() {
    EndlessSave::RESUMABLE.Set(false);
    GoldResultDialog::OnDisable();
}

void DialogEndTour::OnEnable() {
    const int wave = WaveReached();
    PlayResultMusic(false);
    txtWave->SetText(std::to_string(wave));
    txtTime->SetText(ToMinutesSeconds(BattleSeconds()));
    ShowDarkBackground();
    ShowHighScore(wave);
    ArmBackKey();
}

void DialogEndTour::ShowHighScore(int wave) {
    // Raised before it is read, so that a record run shows its own wave as the best: with 12
    // stored, reaching wave 15 shows 15.
    TournamentStanding::BEST_WAVE.RaiseTo(wave);
    txtHighWave->SetText(Grouped(TournamentStanding::BEST_WAVE.Get()));
}
