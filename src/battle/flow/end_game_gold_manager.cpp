/*
 * Works out battle gold and revive prices from their arguments alone, with no state. A base amount
 * for the level is scaled by difficulty, then divided and rounded as the ratio asks, and boss gold
 * is added on top. The endless total puts the number of passed waves through the same level
 * formula. Revive prices come from bands instead.
 */
#include "battle/flow/end_game_gold_manager.h"

#include <algorithm>
#include <span>

#include "battle/flow/game_manager.h"
#include "engine/math/numbers.h"

namespace {

constexpr int DOUBLE_BOSS_GOLD_VIP = 4;
constexpr float SUBSCRIPTION_FACTOR = 1.2f;

/// A revive costs one step more in each band; these are the bands' last levels or stages.
constexpr int REVIVE_STEP_GOLD = 1000;
constexpr int CAMPAIGN_BANDS[] = {10, 30, 60, 100, 150};
constexpr int ENDLESS_BANDS[] = {1, 4, 9, 15, 23};

/// Far beyond the campaign's end, and low enough that no reward overflows on a damaged profile.
constexpr int HIGHEST_PAID_LEVEL = 1000;

// Integer division makes the gold climb in steps: past level 20 it rises at every second level, so
// 22 and 23 both give 3100.
int LevelBase(int level) {
    level = std::clamp(level, 0, HIGHEST_PAID_LEVEL);
    if (level <= 20) {
        return 1000 + 100 * level;
    }
    if (level <= 60) {
        return 3000 + 100 * ((level - 20) / 2);
    }
    if (level <= 100) {
        return 5000 + 100 * ((level - 60) / 3);
    }
    return 5800 + 100 * ((level - 100) / 4);
}

// Integer division finds the last boss at or below the level, and a level before the first boss
// gives 0. Boss 10 pays 1200; from there it takes two bosses to add 100, so 11 pays 1200 and 12
// pays 1300.
int BossBase(int level) {
    const int boss = std::clamp(level, 0, HIGHEST_PAID_LEVEL) / GameManager::LEVELS_PER_BOSS;
    if (boss == 0) {
        return 0;
    }
    return boss <= 10 ? 100 * boss + 200 : 1200 + 100 * ((boss - 10) / 2);
}

int CutToMultiple(int value, int step) {
    return value - value % step;
}

/// Anything outside the bands pays one step more than the last.
int BandPrice(std::span<const int> bands, int value) {
    int price = REVIVE_STEP_GOLD;
    for (const int last : bands) {
        // A value below 1 fits no band and runs through the whole list, so campaign level 0 costs
        // 6000, just as level 151 does. Level 30 stops in the second band at 2000.
        if (value >= 1 && value <= last) {
            break;
        }
        price += REVIVE_STEP_GOLD;
    }
    return price;
}

}  // namespace

// Level 11 at difficulty 1 has 2100 * 1.25 = 2625. A ratio of 0 returns that, a first clear cuts
// it to 2600, a replay to 260, and the ratio for each wave gives 26.
int EndGameGoldManager::LevelToGoldReward(int level, int difficultLevel, int divideRatio) {
    const float factor = static_cast<float>(difficultLevel) * 0.25f + 1;
    const int gold = TruncateToInt(factor * static_cast<float>(LevelBase(level)));
    switch (divideRatio) {
        case 0:
            return gold;
        case FIRST_CLEAR_RATIO:
            return CutToMultiple(gold, 100);
        case REPLAY_RATIO:
            return CutToMultiple(gold / REPLAY_RATIO, 10);
        default:
            return gold / divideRatio;
    }
}

int EndGameGoldManager::CampainGoldBossReward(int levelScene, int /*difficultLevelCampaign*/,
                                              int divideRatio, int vip) {
    if (!GameManager::IsBossLevel(levelScene)) {
        return 0;
    }
    // Difficulty does not change boss gold. A ratio of 0 counts as 1 here, which avoids a division
    // by zero.
    const int gold = BossBase(levelScene) / (divideRatio == 0 ? 1 : divideRatio);
    return vip >= DOUBLE_BOSS_GOLD_VIP ? 2 * gold : gold;
}

int EndGameGoldManager::TotalCampainGoldReward(int levelScene, int difficultLevelCampaign,
                                               int divideRatio, int vip) {
    return LevelToGoldReward(levelScene, difficultLevelCampaign, divideRatio) +
           CampainGoldBossReward(levelScene, difficultLevelCampaign, divideRatio, vip);
}

int EndGameGoldManager::EndlessGoldBossReward(const std::vector<EndlessWave>& passedBosses) {
    int gold = 0;
    for (const EndlessWave& boss : passedBosses) {
        // `ParseBossWave` made the level a multiple of `LEVELS_PER_BOSS`, so `BossBase` gets the
        // boss number back. Boss 2 adds 400 / 10 = 40.
        gold += BossBase(boss.level) / REPLAY_RATIO;
    }
    return gold;
}

int EndGameGoldManager::TotalEndlessGoldReward(int wave,
                                               const std::vector<EndlessWave>& passedBosses) {
    // `wave` is the one reached, not yet passed, so ending on wave 1 pays nothing for waves. Wave
    // 11 means 10 passed, at (20 + 10) / 2 = 15 each, or 150.
    const int passed = wave - 1;
    const int perWave = passed < 1 ? 5 : (LevelToGoldReward(passed, 0, PER_WAVE_RATIO) + 10) / 2;
    return CutToMultiple(perWave * passed, 10) + EndlessGoldBossReward(passedBosses);
}

int EndGameGoldManager::WithSubscription(int gold) {
    return TruncateToInt(static_cast<float>(gold) * SUBSCRIPTION_FACTOR);
}

int ReviveGold::CampainReviveGold(int level, int difficultLevelCampaign) {
    // Each step of difficulty adds 1000, so level 30 at difficulty 2 costs 2000 + 2000 = 4000.
    return BandPrice(CAMPAIGN_BANDS, level) + REVIVE_STEP_GOLD * difficultLevelCampaign;
}

int ReviveGold::EndlessReviveGold(int stage) {
    return BandPrice(ENDLESS_BANDS, stage);
}
