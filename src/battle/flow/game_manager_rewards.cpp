// The gold that a result pays, and the crystal that a boss may drop.
#include "battle/endless/endless_level_generator.h"
#include "battle/flow/end_game_gold_manager.h"
#include "battle/flow/game_manager.h"
#include "battle/hud/drop_crystal_view.h"
#include "battle/hud/name_boss_view.h"
#include "battle/waves/level_manager.h"
#include "core/inventory/item_manager.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/save/sync_data_util.h"
#include "core/scenes/game_context.h"
#include "engine/math/random.h"
#include "rewards/tasks/daily_task_manager.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr int TUTORIAL_GOLD = 1000;
constexpr int MATCH_WAVES_PER_BOSS = 5;
constexpr float SUBSCRIBER_LUCK = 1.5f;

/// How the boss just killed stands toward dropping a crystal.
struct CrystalChance {
    /// The boss's counter is kept by tier (1 to 3) and level.
    int tier = 0;
    int level = 0;
    int capIndex = 0;
    bool rolled = false;
    /// A boss outside a boss level has no cap.
    bool capped = true;
    /// The campaign level that the player must have reached.
    int levelNeeded = 0;

    StoredInt Counter() const { return Progress::CRYSTALS_DROPPED[tier][level]; }
};

/// 20, 30 and 40 in a hundred for the three tiers; any other always passes.
bool Rolls(int roll, int tier, float luck = 1) {
    // Tier 2 without luck passes rolls below 30; a subscriber's 1.5 raises that to 45. Outside
    // tiers 1 to 3 the roll isn't looked at.
    return tier < 1 || tier > 3 ||
           static_cast<float>(roll) < static_cast<float>(tier + 1) * 10 * luck;
}

CrystalChance OfLevel(int tier, int roll, float luck) {
    const int level = GameManager::levelScene;
    // The index counts boss levels from 0, hence the minus one. Off a boss level it means nothing,
    // and `capped` is false there so that CheckDropCrystal doesn't look at it.
    return {.tier = tier,
            .level = level,
            .capIndex = level / GameManager::LEVELS_PER_BOSS - 1,
            .rolled = Rolls(roll, tier, luck),
            .capped = GameManager::IsBossLevel(level)};
}

// Boss n is counted under level n times LEVELS_PER_BOSS, the slot that the campaign's boss level
// of that number and tier uses too, so both draw on one cap.
CrystalChance OfMatch(int boss, int roll) {
    const int tier = NameBossView::Instance().typeBossNow;
    return {.tier = tier,
            .level = boss * GameManager::LEVELS_PER_BOSS,
            .capIndex = boss - 1,
            .rolled = Rolls(roll, tier),
            .levelNeeded = tier};
}

/// Boss 18 takes the cap of boss 30, and the twelve after it each that of the one before.
int EndlessCapIndex(int boss) {
    // Boss 17 has index 16 as usual, 18 jumps to 29, 19 takes 17, 30 takes 28, and 31 is back to
    // 30.
    if (boss == 18) {
        return 29;
    }
    return boss >= 19 && boss <= 30 ? boss - 2 : boss - 1;
}

// Only difficulty 1 rolls here, with tier 2's 30 in a hundred, while the counter stays in tier 1.
// At other difficulties just the cap and the level reached can refuse the crystal.
CrystalChance OfEndlessRun(int roll) {
    const int level = LevelManager::idBossEndless;
    return {.tier = 1,
            .level = level,
            .capIndex = EndlessCapIndex(level / GameManager::LEVELS_PER_BOSS),
            .rolled = GameManager::difficultLevelCampaign != 1 || Rolls(roll, 2),
            .levelNeeded = level};
}

// The flags are tested in this order and the first one set decides; with none set it is a campaign
// battle.
CrystalChance ChanceIn(const GameManager& battle) {
    const int roll = battle.percentDrop;
    if (battle.bossCampaign) {
        const float luck = Subscriptions::CRYSTAL.active.Get() ? SUBSCRIBER_LUCK : 1;
        return OfLevel(GameManager::difficultLevelBoss, roll, luck);
    }
    if (battle.multiPlayer) {
        // Whole division: waves 10 to 14 all give boss 2. Waves below 5 give boss 0 and so index
        // -1, which CheckDropCrystal turns down.
        return OfMatch(LevelManager::Instance().GetWave() / MATCH_WAVES_PER_BOSS, roll);
    }
    if (battle.endless) {
        return OfEndlessRun(roll);
    }
    if (battle.fourPvP) {
        return OfMatch(NameBossView::Instance().levelBossNow, roll);
    }
    return OfLevel(GameManager::difficultLevelCampaign + 1, roll, 1);
}

}  // namespace

void GameManager::ShowGold(int goldUp, CollectGold reason) {
    GoldInapp::Instance().UpdateGold(goldUp, reason);
}

void GameManager::RewardGold(bool secondTime) {
    const int ratio =
        secondTime ? EndGameGoldManager::REPLAY_RATIO : EndGameGoldManager::FIRST_CLEAR_RATIO;
    goldMake = EndGameGoldManager::TotalCampainGoldReward(levelScene, difficultLevelCampaign, ratio,
                                                          ItemManager::vip);
    if (IsBossLevel(levelScene)) {
        Progress::BOSS_LEVEL.Set(levelScene);
        Progress::BOSS_LEVEL_SEEN.Set(levelScene);
        ItemManager::UpdateValueBoss();
        goldBossMake = EndGameGoldManager::CampainGoldBossReward(levelScene, difficultLevelCampaign,
                                                                 ratio, ItemManager::vip);
    }
    // The purchase and the subscription don't add up: with both, only the doubling counts.
    if (Purchases::DOUBLE_BATTLE_GOLD.Get()) {
        goldMake *= 2;
        goldBossMake *= 2;
    } else if (Subscriptions::GOLDEN.active.Get()) {
        goldMake = EndGameGoldManager::WithSubscription(goldMake);
        goldBossMake = EndGameGoldManager::WithSubscription(goldBossMake);
    }
    // Set after the multipliers, so the tutorial pays exactly 1000 whatever has been bought.
    if (GameContext::Instance().isTutorial) {
        goldMake = TUTORIAL_GOLD;
    }
    ShowGold(goldMake, CollectGold::Campaign);
}

void GameManager::RewardGoldEndless() {
    const std::vector<EndlessWave> passed = EndlessLevelGenerator::Instance().PassedBosses();
    // The factor goes in before the payout, so the wallet and the daily task both get the doubled
    // sum.
    const int factor = Purchases::DOUBLE_BATTLE_GOLD.Get() ? 2 : 1;
    goldMake = factor * EndGameGoldManager::TotalEndlessGoldReward(CurrentWave(), passed);
    goldBossMake = factor * EndGameGoldManager::EndlessGoldBossReward(passed);
    ShowGold(goldMake, CollectGold::Endless);
    DailyTaskManager::UpdateData(0, goldMake, 0, 0);
    AnalysticManager::EndLess(CurrentWave());
}

void GameManager::DropCrystal() {
    if (GameContext::Instance().isTutorial || IsTrial()) {
        return;
    }
    if (CheckDropCrystal()) {
        DropCrystalView::Instance().Show();
        GoldInapp::Instance().UpdateCrystal(1, CollectCrystal::BossDrop);
        ChanceIn(*this).Counter().Add(1);
    }
    // Drawn now for the next kill, whether or not a crystal dropped. CheckDropCrystal only reads
    // the number, so asking it beforehand doesn't use up the roll.
    percentDrop = Random::Int(0, 100);
}

bool GameManager::CheckDropCrystal() {
    const CrystalChance chance = ChanceIn(*this);
    // A failed roll ends it as false; a passed one without a cap is true at once, whatever level
    // the player has reached.
    if (!chance.rolled || !chance.capped) {
        return chance.rolled;
    }
    // The range is tested before the index is used, as && stops at the first failure. A cap of 3
    // lets crystals drop at counts 0, 1 and 2.
    return chance.capIndex >= 0 && chance.capIndex < SyncDataUtil::TOTAL_BOSS &&
           chance.Counter().Get() < SyncDataUtil::maxValueCr[chance.capIndex] &&
           Progress::LEVEL.Get() >= chance.levelNeeded;
}
