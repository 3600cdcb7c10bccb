/*
 * Works out the ceilings for special-attack rolls from the mode, level, difficulty, league and
 * wave. EnemyAttackOdds takes the mode from the running GameManager's flags, whereas
 * StoneBurstCeiling takes it from ItemManager, so the two must agree for enemies and stones to be
 * scaled for the same mode. The league tables are multiplied by the wave number, so their ceilings
 * are 0 at wave 0 and grow as the battle goes on.
 */
#include "enemies/basic/attack_odds.h"

#include <algorithm>
#include <span>

#include "battle/flow/game_manager.h"
#include "battle/waves/level_manager.h"
#include "core/inventory/item_manager.h"
#include "engine/math/random.h"

namespace {

struct LevelOdds {
    int fromLevel;
    AttackOdds odds;
};

// Highest level first, because the first row that fits wins: level 130 fails 133 and takes the row
// for 129. Below 121 no row fits and the figures start from 0.
constexpr LevelOdds LATE_CAMPAIGN[] = {
    {133, {.maxRandomFire = 12, .maxTeleAttack = 15}},
    {129, {.maxRandomFire = 10, .maxTeleAttack = 10}},
    {121, {.maxRandomFire = 7, .maxTeleAttack = 5}},
};

// Percent for each wave, by league.
constexpr float percentSpecialPVP[] = {0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f};
constexpr float percentSpecialTour[] = {0.2f, 0.25f, 0.3f, 0.35f, 0.4f};

constexpr float STONE_CEILING_BY_DIFFICULTY[] = {0, 5, 10};
constexpr float SLOW_DOWN_BY_CARD_LEVEL[] = {0, 0.10f, 0.15f, 0.20f, 0.25f};

float ByWave(float percentPerWave) {
    return percentPerWave * static_cast<float>(CurrentWave());
}

/// A league beyond the table uses its last entry.
float ByLeagueAndWave(std::span<const float> table) {
    // The first entry belongs to league 1, hence the - 1 after clamping. In a table of six, league
    // 9 becomes 6 and reads the last entry; at 1.0 a wave, wave 12 then gives 12.
    const int league = static_cast<int>(ItemManager::activeTourCP);
    return ByWave(table[std::clamp(league, 1, static_cast<int>(table.size())) - 1]);
}

AttackOdds CampaignOdds() {
    const auto* late = std::ranges::find_if(LATE_CAMPAIGN, [](const LevelOdds& row) {
        return GameManager::levelScene >= row.fromLevel;
    });
    AttackOdds odds = late == std::end(LATE_CAMPAIGN) ? AttackOdds{} : late->odds;
    // Difficulty replaces the level's death shot figure but keeps its teleport figure: level 133
    // at difficulty 1 gives 7 and 15.
    if (GameManager::difficultLevelCampaign == 1) {
        odds.maxRandomFire = 7;
    } else if (GameManager::difficultLevelCampaign == 2) {
        const int typeAttack = Random::Int(0, 2);
        odds.maxRandomFire = 14;
        odds.maxFastAttack = typeAttack == 0 ? 14 : 0;
    }
    return odds;
}

}  // namespace

AttackOdds EnemyAttackOdds() {
    const Ref<GameManager> battle = GameManager::Instance();
    if (!battle) {
        return {};
    }
    if (battle->isCampaign) {
        return CampaignOdds();
    }
    if (battle->fourPvP || battle->multiPlayer) {
        const float ceiling = ByLeagueAndWave(percentSpecialPVP);
        return {.maxRandomFire = ceiling, .maxFastAttack = ceiling};
    }
    if (battle->isTournament) {
        return {.maxRandomFire = std::min(30.0f, ByLeagueAndWave(percentSpecialTour))};
    }
    // Endless gains 0.2 a wave and stops at 20, which it reaches at wave 100.
    const float ceiling = battle->endless ? std::min(20.0f, ByWave(0.2f)) : 0;
    return {.maxRandomFire = ceiling, .maxFastAttack = ceiling};
}

float MissionDeathShotCeiling(int mission) {
    return mission <= 7 ? 10 : 25;
}

float StoneBurstCeiling() {
    if (ItemManager::isSpecialMode) {
        return 30;
    }
    switch (ItemManager::PlayMode) {
        case GamePlayMode::Endless:
            return std::min(20.0f, ByWave(0.1f));
        case GamePlayMode::PVP:
            return ByLeagueAndWave(percentSpecialPVP);
        case GamePlayMode::Campaign:
            return STONE_CEILING_BY_DIFFICULTY[std::clamp(GameManager::difficultLevelCampaign, 0,
                                                          2)];
        case GamePlayMode::Tournament:
            return std::min(20.0f, ByLeagueAndWave(percentSpecialTour));
        default:
            return 0;
    }
}

int CurrentWave() {
    const LevelManager* level = LevelManager::Existing();
    return level ? level->GetWave() : 0;
}

float CardSlowDown(int level) {
    // A level outside the table slows nothing, unlike a league beyond its table, which takes the
    // last entry.
    const bool isKnown = level >= 0 && level < std::ssize(SLOW_DOWN_BY_CARD_LEVEL);
    return isKnown ? SLOW_DOWN_BY_CARD_LEVEL[level] : 0;
}
