/*
 * Shows the outcome of a boss fight and, on a win, works out the prize, stores the star and pays
 * the gold. OnEnable leads to ShowGold, so the payment happens as the dialog is switched on, and
 * switching it on again would pay again. ShowGold takes the base sum from FullGold, cuts it for a
 * replay, doubles it for the purchase, and then reports that one final figure to the label, the
 * wallet, the tasks and the quests.
 */
#include "battle/results/dialog_boss_campaign.h"

#include <array>

#include "battle/flow/game_manager.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/utilities/text_extensions.h"
#include "devtools/overlay/debug_boss_levels.h"
#include "engine/ui/text.h"
#include "rewards/quests/daily_quest_manager.h"
#include "rewards/tasks/daily_task_manager.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr float BACK_KEY_DELAY_SECONDS = 1;
constexpr int REPLAY_DIVISOR = 10;
constexpr std::array QUESTS_BY_DIFFICULTY{IDDailyQuest::BOSS_DEFEAT_3_BOSS_EASY,
                                          IDDailyQuest::BOSS_DEFEAT_2_BOSS_MEDIUM,
                                          IDDailyQuest::BOSS_DEFEAT_1_BOSS_HARD};

}  // namespace

// Four campaign levels make one boss, so level 12 is boss 3: a base of 500, and at difficulty 2 a
// factor of 1.25, which gives 625. Levels below 4 have no boss and give 0.
int DialogBossCampaign::FullGold(int level, int difficulty) {
    const int boss = level / 4;
    if (boss == 0) {
        return 0;
    }
    // The halving is in whole numbers and comes before the 100, so past boss 10 the base rises at
    // every second boss: 1200 for 10 and 11, 1300 for 12 and 13.
    const int base = boss <= 10 ? boss * 100 + 200 : (boss - 10) / 2 * 100 + 1200;
    const float factor = 1 + 0.25f * static_cast<float>(difficulty - 1);
    return static_cast<int>(factor * static_cast<float>(base));
}

void DialogBossCampaign::OnEnable() {
    ShowDarkBackground();
    time->SetText(ToMinutesSeconds(BattleSeconds()));
    if (isWin) {
        ShowGold();
    }
    Start(ArmBackKeyAfter(BACK_KEY_DELAY_SECONDS));
}

void DialogBossCampaign::OnFirstFrame() {
    PlayResultMusic(isWin);
}

void DialogBossCampaign::ShowGold() {
    // The developer's boss levels borrow a campaign boss and earn nothing.
    if (DebugBossLevels::Contains(GameManager::levelScene)) {
        gold->SetText("+0");
        return;
    }
    PlayGoldAnimation();
    const int difficulty = GameManager::difficultLevelBoss;
    const StoredInt stars = Progress::BOSS_STARS[GameManager::levelScene];
    int prize = FullGold(GameManager::levelScene, difficulty);
    // The stars are compared before one is added. With one star, a win at difficulty 2 pays in
    // full and makes it two; the same win again pays a tenth.
    if (stars.Get() < difficulty) {
        stars.Add(1);
    } else {
        // Whole division drops the rest, and the doubling comes after it: 625 becomes 62, then
        // 124.
        prize /= REPLAY_DIVISOR;
    }
    if (Purchases::DOUBLE_BATTLE_GOLD.Get()) {
        prize *= 2;
    }
    gold->SetText("+" + Grouped(prize));
    DailyTaskManager::UpdateData(0, 0, prize, 0);
    // In the same step as the star, so that leaving at once cannot keep one without the other.
    GoldInapp::Instance().UpdateGold(prize, CollectGold::Campaign);
    DailyQuestManager::UpdateData(prize, TypeDailyQuest::BOSS, IDDailyQuest::BOSS_GET_1000_GOLD);
    // Keeps the index inside the table for a difficulty outside 1 to 3, which then counts for no
    // quest.
    if (difficulty >= 1 && difficulty <= std::ssize(QUESTS_BY_DIFFICULTY)) {
        DailyQuestManager::UpdateData(1, TypeDailyQuest::BOSS,
                                      QUESTS_BY_DIFFICULTY[difficulty - 1]);
    }
}
