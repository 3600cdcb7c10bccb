/*
 * Keeps the progress that achievements measure, reads the definitions of their tiers and tells
 * whether a tier can be claimed. LoadData fills the static counters from the profile, recounts
 * those that follow from other saved data and then reads the definitions. After that, callers
 * raise a counter and UpdateData writes the counters back. DataPerform gathers one figure per
 * achievement, which HasClaimable holds against the target of the next unclaimed tier. Loading
 * must come before the first save, because the counters start at 0 and UpdateData writes whatever
 * they hold.
 */
#include "rewards/achievements/achiverment_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "battle/endless/endless_level_generator.h"
#include "core/inventory/item_manager.h"
#include "core/profile/activity.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/profile/standing.h"
#include "core/save/sync_data_util.h"
#include "core/scenes/game_context.h"
#include "engine/math/numbers.h"
#include "engine/platform/assets.h"
#include "pvp/ranks/pvp_point_calculator.h"
#include "rewards/quests/daily_quest_manager.h"

namespace {

using Self = AchivermentManager;
// The two counts have to change together, or the build stops here.
static_assert(Self::ACHIEVEMENT_COUNT == SyncDataUtil::MAX_ACHIVEMENT);

/// Each line is a tier: text key, crystals and target, between tabs.
constexpr std::string_view DEFINITIONS = "rewards/achievements.tsv";
constexpr StoredFlag STAGE_COUNTER_STARTED{"FirstGetStage"};
// Turns the target of a boss achievement, which counts bosses, into a campaign level: boss 3 is
// met at level 12.
constexpr int LEVELS_PER_BOSS = 4;
constexpr int MOST_SKINS = 4;
constexpr int MOST_STARS = 3;

// Ties a static counter to its stored key, so that loading and saving walk the same table and
// cannot disagree about a key.
struct SavedCounter {
    int* value;
    StoredInt key;
};

/// Far past every goal, and leaves a damaged counter room to go on counting.
constexpr int HIGHEST_LOADED_COUNT = 2'000'000'000;

// A counter left out of this table is neither loaded nor saved by it. The campaign level is absent
// because it is stored through Progress with an offset of one, and the two star totals because
// they are recounted from the stars of the levels. Skins, drones and rank are listed although
// Recount replaces the values loaded for them.
constexpr SavedCounter SAVED_COUNTERS[] = {
    {&Self::timesVictoryCampaign, AchievementCounts::CAMPAIGN_WINS},
    {&Self::timesPlayEndless, AchievementCounts::ENDLESS_RUNS},
    {&Self::timesPlayPVP, AchievementCounts::PVP_MATCHES},
    {&Self::timesKillboss, AchievementCounts::BOSS_KILLS},
    {&Self::maxStagePassEndless, AchievementCounts::ENDLESS_MILESTONE},
    {&Self::timesPassWaveCampaign, AchievementCounts::CAMPAIGN_WAVES},
    {&Self::coutChickenKill, AchievementCounts::ENEMY_KILLS},
    {&Self::coutBoosterUse, AchievementCounts::BOOSTERS_USED},
    {&Self::timesUpgradeSpaceship, AchievementCounts::SHIP_UPGRADES},
    {&Self::timesRollLuckySpin, AchievementCounts::LUCKY_SPINS},
    {&Self::timeJoinTournament, AchievementCounts::TOURNAMENTS_JOINED},
    {&Self::timeJoinEvent, AchievementCounts::EVENTS_JOINED},
    {&Self::timeWinPVPConsecutive, AchievementCounts::PVP_WIN_STREAK},
    {&Self::ownSkinSpaceship, AchievementCounts::SKINS_OWNED},
    {&Self::ownDrone, AchievementCounts::DRONES_OWNED},
    {&Self::collectQuestItem, AchievementCounts::QUEST_ITEMS},
    {&Self::playWorldBoss, AchievementCounts::WORLD_BOSS_TURNS},
    {&Self::getFBFriend, AchievementCounts::FRIENDS},
    {&Self::getPVPRankLevel, AchievementCounts::PVP_RANK},
};

// Works out afresh the counters that follow from other saved data, so they match the profile even
// when the stored figure lags behind.
void Recount() {
    Self::UpdateCampaignStar();
    Self::UpdateOwnSkin();
    Self::UpdateOwnDrone();
    Self::CheckLevelPVPRank();
}

}  // namespace

void AchivermentManager::OnFirstFrame() {
    STAGE_COUNTER_STARTED.Set();
    LoadData();
}

void AchivermentManager::LoadData() {
    // A profile with no saved level counts as level 1, which makes 0 levels passed. A saved level
    // of 12 gives 11.
    levelPassCampaignMode = SaturatingAdd(Progress::LEVEL.GetOr(1), -1);
    for (const SavedCounter& counter : SAVED_COUNTERS) {
        *counter.value = std::clamp(counter.key.Get(), 0, HIGHEST_LOADED_COUNT);
    }
    // Every stage before the saved milestone has been passed, whether or not it was counted.
    maxStagePassEndless =
        std::max(maxStagePassEndless, SaturatingAdd(EndlessLevelGenerator::GetSaveMileStone(), -1));
    // Has to follow the loop above, which would otherwise overwrite the fresh skin, drone and rank
    // counts with stored ones.
    Recount();
    LoadDefinitions();
}

void AchivermentManager::LoadDefinitions() {
    listContent.clear();
    goldMake.clear();
    idsAchivement.clear();
    checkNum.clear();
    std::istringstream lines(Assets::ReadText(DEFINITIONS).value_or(""));
    for (int line = 0; line < ACHIEVEMENT_COUNT * TIER_COUNT; ++line) {
        std::string key;
        int crystals = 0;
        int target = 0;
        // Fields are split at any white space, so a text key must not contain a space.
        if (!(lines >> key >> crystals >> target)) {
            throw std::runtime_error(
                fmt::format("{}: line {} is malformed", DEFINITIONS, line + 1));
        }
        listContent.push_back(key);
        goldMake.push_back(crystals);
        idsAchivement.push_back(AchievementCounts::TIERS_CLAIMED[line / TIER_COUNT].Name());
        checkNum.push_back(target);
    }
}

void AchivermentManager::UpdateData() {
    // During the tutorial the campaign level is left as it is, while the counters below are saved
    // all the same. The 1 added here undoes the subtraction in LoadData.
    if (!GameContext::Instance().isTutorial) {
        Progress::SetLevel(SaturatingAdd(levelPassCampaignMode, 1));
    }
    for (const SavedCounter& counter : SAVED_COUNTERS) {
        counter.key.Set(*counter.value);
    }
}

void AchivermentManager::CountBoosterUse() {
    ++coutBoosterUse;
    UpdateData();
    DailyQuestManager::UpdateData(1, TypeDailyQuest::OTHER, IDDailyQuest::OTHER_USE_3_BOOSTERS);
}

void AchivermentManager::UpdateCampaignStar() {
    levelComplete3Star = 0;
    totalStarCampain = ItemManager::SpecialMissionStars();
    // Held to the last level there is, so a larger saved number does not lead the loop past it.
    // With a level of 0 the loop does not run.
    const int lastLevel = std::min(Progress::LEVEL.Get(), SyncDataUtil::MAX_LEVEL);
    for (int level = 1; level <= lastLevel; ++level) {
        // A level without saved stars counts as one star. Three levels with 3, 2 and nothing saved
        // add 6 to the total and 1 to the count of levels with three stars.
        const int stars = Progress::STARS[level].GetOr(1);
        totalStarCampain = SaturatingAdd(totalStarCampain, stars);
        levelComplete3Star += stars == MOST_STARS ? 1 : 0;
    }
}

void AchivermentManager::CheckLevelPVPRank() {
    getPVPRankLevel = PVPPointCalculator::GetLevelPvP(PvPStanding::RANK_POINTS.Get());
}

int AchivermentManager::CheckSkinShip(int typeShip) {
    int owned = 0;
    for (int skin = 1; skin <= MOST_SKINS; ++skin) {
        owned += Hangar::SKIN_OWNED[typeShip][skin].Get() ? 1 : 0;
    }
    return owned;
}

void AchivermentManager::UpdateOwnSkin() {
    ownSkinSpaceship = 0;
    for (int ship = 1; ship <= Hangar::SHIP_COUNT; ++ship) {
        ownSkinSpaceship += CheckSkinShip(ship);
    }
}

void AchivermentManager::UpdateOwnDrone() {
    ownDrone = ItemManager::CountOwnedMiniShips();
}

// The order of this list is the achievement order, shared with the definitions, the stored claims
// and the badges. The first entry is held at 0 or more because IsReached takes a negative entry
// for a boss difficulty, and a saved level of 0 would make it -1.
std::array<int, Self::ACHIEVEMENT_COUNT> AchivermentManager::DataPerform() {
    Recount();
    // clang-format off
    return {std::max(levelPassCampaignMode, 0), -1, -2, -3,
            timesVictoryCampaign, timesPlayEndless, timesPlayPVP, timesKillboss,
            maxStagePassEndless, timesPassWaveCampaign, coutChickenKill, coutBoosterUse,
            timesUpgradeSpaceship, timesRollLuckySpin, totalStarCampain, levelComplete3Star,
            timeJoinTournament, timeJoinEvent, timeWinPVPConsecutive, ownSkinSpaceship, ownDrone,
            collectQuestItem, playWorldBoss, getFBFriend, getPVPRankLevel};
    // clang-format on
}

// A progress of -2 with a target of 3 asks for at least 2 boss stars on level 4 * 3 = 12. Any
// other progress is compared directly, and meeting the target exactly is enough.
bool AchivermentManager::IsReached(int progress, int target) {
    if (progress < 0) {
        return Progress::BOSS_STARS[LEVELS_PER_BOSS * target].Get() >= -progress;
    }
    return progress >= target;
}

// The clamp keeps a damaged value from pointing HasClaimable at an entry outside the achievement's
// own six.
int AchivermentManager::TiersClaimed(int achievement) {
    return std::clamp(AchievementCounts::TIERS_CLAIMED[achievement].Get(), 0, TIER_COUNT);
}

bool AchivermentManager::HasClaimable() const {
    const auto progress = DataPerform();
    // The bound comes from the loaded definitions, so the answer is false as long as there are
    // none.
    for (int achievement = 0; achievement < std::ssize(checkNum) / TIER_COUNT; ++achievement) {
        const int tier = TiersClaimed(achievement);
        // With all six tiers claimed, the index would land on the first tier of the next
        // achievement, so the count is tested before the target is read.
        if (tier < TIER_COUNT &&
            IsReached(progress[achievement], checkNum[achievement * TIER_COUNT + tier])) {
            return true;
        }
    }
    return false;
}
