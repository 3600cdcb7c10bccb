// Keys that the game no longer uses but that both copies of the profile, the cloud-save record and
// the older snapshot, still carry. The stray blanks are part of the names.
#pragma once

#include "core/profile/stored.h"

namespace RetiredKeys {

inline constexpr StoredKey VERSION{"currentVRs"};
inline constexpr StoredKey EVENT_C_COINS{"Ccoin"};
inline constexpr StoredKey EVENT_C_LEVEL{"LevelEventC"};
inline constexpr StoredKey BOSS_LEVEL_CHECK{"LevelBossCheck"};
inline constexpr StoredKey SAVED_SCORE{"SaveScore"};
inline constexpr StoredKey SAVED_TIME{"SaveTime"};
inline constexpr StoredKey STAR_TOTAL{"SumStar"};
inline constexpr StoredKey SALE_DAY{"TimeSale "};
inline constexpr StoredKey GRAPHICS_QUALITY{"OrvetGraphicsQuality"};
inline constexpr StoredKey WEEKLY_QUEST_SECONDS{"SecWeekyQuest"};

}  // namespace RetiredKeys
