// The counters behind the recurring rewards: days played, daily tasks, spins, weekly quests and
// achievements.
#pragma once

#include "core/profile/stored.h"

namespace LoginDays {

inline constexpr StoredInt TOTAL{"ActiveDay"};
inline constexpr StoredInt STREAK{"AllDayReturn"};
/// The day of the 28-day gift cycle.
inline constexpr StoredInt CYCLE_DAY{"DayReturn"};

}  // namespace LoginDays

namespace DailyTasks {

// Gold earned today in each mode.
inline constexpr StoredInt CAMPAIGN_GOLD{"DTCampaign"};
inline constexpr StoredInt ENDLESS_GOLD{"DTEndless"};
inline constexpr StoredInt BOSS_GOLD{"DTBoss"};
inline constexpr StoredInt PVP_GOLD{"DTPVP"};

inline constexpr std::array CHEST_CLAIMED{StoredFlag("ClickOne"), StoredFlag("ClickTwo"),
                                          StoredFlag("ClickThree"), StoredFlag("ClickFour")};
inline constexpr StoredInt CHESTS_CLAIMED{"CoutMake"};
inline constexpr StoredInt DAY_OF_YEAR{"Day"};
inline constexpr StoredInt YEAR{"Year"};

}  // namespace DailyTasks

namespace Spins {

inline constexpr StoredInt TURNS{"NumSpin"};
inline constexpr StoredFlag COOLING_DOWN{"IsCountSpin"};
/// Rewritten every second from `ItemManager::secFreeSpin`.
inline constexpr StoredInt SECONDS_TO_FREE_TURN{"SecFreeSpinNew"};
inline constexpr StoredInt SHIP_WHEEL_TURNS{"CoutSpinS8"};

}  // namespace Spins

namespace WeeklyQuestTimes {

inline constexpr StoredDate WEEK_END{"TimeWeekyQuest"};
inline constexpr StoredDate WAIT{"TimeWaittingQuest"};
inline constexpr StoredDate COOLDOWN_END{"CountDownWeekyQuest"};

}  // namespace WeeklyQuestTimes

namespace EventMarks {

inline constexpr StoredFlag GIFT_TAKEN{"CheckEvent"};
inline constexpr StoredFlag BOSS_LEVELS_UPDATED{"checkupdate_v2"};

}  // namespace EventMarks

/// `AchivermentManager` keeps these counters in memory and writes them all when it saves.
namespace AchievementCounts {

/// By achievement, from 0.
inline constexpr StoredFamily<StoredInt> TIERS_CLAIMED{"Archiverment"};

inline constexpr StoredInt CAMPAIGN_WINS{"timesVictoryCampaign"};
inline constexpr StoredInt CAMPAIGN_WAVES{"timesPassWaveCampaign"};
inline constexpr StoredInt ENDLESS_RUNS{"timesPlayEndless"};
inline constexpr StoredInt ENDLESS_MILESTONE{"maxStagePassEndless"};
inline constexpr StoredInt PVP_MATCHES{"timesPlayPVP"};
inline constexpr StoredInt PVP_WIN_STREAK{"timeWinPVPConsecutive"};
inline constexpr StoredInt PVP_RANK{"getPVPRankLevel"};
inline constexpr StoredInt BOSS_KILLS{"timesKillboss"};
inline constexpr StoredInt ENEMY_KILLS{"coutChickenKill"};
inline constexpr StoredInt BOOSTERS_USED{"coutBoosterUse"};
inline constexpr StoredInt SHIP_UPGRADES{"timesUpgradeSpaceship"};
inline constexpr StoredInt LUCKY_SPINS{"timesRollLuckySpin"};
inline constexpr StoredInt TOURNAMENTS_JOINED{"timeJoinTournament"};
inline constexpr StoredInt EVENTS_JOINED{"timeJoinEvent"};
inline constexpr StoredInt SKINS_OWNED{"ownSkinSpaceship"};
inline constexpr StoredInt DRONES_OWNED{"ownDrone"};
inline constexpr StoredInt QUEST_ITEMS{"collectQuestItem"};
inline constexpr StoredInt WORLD_BOSS_TURNS{"playWorldBoss"};
inline constexpr StoredInt FRIENDS{"getFBFriend"};

}  // namespace AchievementCounts
