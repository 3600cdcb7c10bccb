// How far the player has come in each single-player mode: the campaign and its bosses, the endless
// mode and its interrupted run, timed events and the world boss.
#pragma once

#include "core/profile/shared_key_names.h"
#include "core/profile/stored.h"

namespace Progress {

/// The version of the game that last ran with this profile.
inline constexpr StoredText BUILD_VERSION{"buildVersion", "1.00"};

/// The next campaign level to play. The achievement manager rewrites it from its own counter each
/// time it saves, so change it through `SetLevel`, which keeps the two in step.
inline constexpr StoredInt LEVEL{"Level"};
void SetLevel(int level);

inline constexpr StoredFlag TUTORIAL_PASSED{"firstTutorialPass"};
/// By level: 0 to 3, one for each difficulty cleared. The menus read it with `GetOr(1)`.
inline constexpr StoredFamily<StoredInt> STARS{"PassCampaign"};
inline constexpr StoredFamily<StoredInt> HIGH_SCORE{"HighScore"};

/// The campaign levels of the last boss beaten and the last boss met.
inline constexpr StoredInt BOSS_LEVEL{"LevelBoss"};
inline constexpr StoredInt BOSS_LEVEL_SEEN{"LevelBossSee"};
/// By campaign level: difficulties won in boss mode.
inline constexpr StoredFamily<StoredInt> BOSS_STARS{"StarBoss"};
/// By difficulty (1 to 3), then campaign level: crystals that boss has dropped.
inline constexpr StoredFamily<StoredFamily<StoredInt>> CRYSTALS_DROPPED{"CrystalDrop"};

/// Chests count from 0. Chest 29 is claimed under another number; saves depend on it.
inline StoredFlag BossChestClaimed(int chest) {
    return StoredFamily<StoredFlag>(SharedKeyNames::CLAIM_CHEST_BOSS)[chest == 29 ? 1000 : chest];
}

inline constexpr StoredFamily<StoredFlag> SHIP_MISSION_PASSED{"PassLevelSpecial"};
inline constexpr StoredFamily<StoredFlag> SKIN_MISSION_PASSED{"PassSkinSpecial"};

inline constexpr StoredFlag PROFILE_WAS_RESET{"Begin"};
inline constexpr StoredFlag BATTLE_SEEN{"NewGame"};
inline constexpr StoredFlag GAME_RATED{"RateGame"};

}  // namespace Progress

/// Set once a mode has been visited, so that its help shows only the first time.
namespace FirstPlay {

inline constexpr StoredFlag PVP{SharedKeyNames::FIRST_PLAY_PVP};
inline constexpr StoredFlag WORLD_BOSS{SharedKeyNames::FIRST_PLAY_BOSSWORLD};
inline constexpr StoredFlag EVENT{SharedKeyNames::FIRST_PLAY_EVENT};
inline constexpr StoredFlag TOURNAMENT{SharedKeyNames::FIRST_PLAY_TOURNAMENT};
inline constexpr StoredFlag CLAN{SharedKeyNames::FIRST_PLAY_CLAN};

}  // namespace FirstPlay

namespace EndlessProgress {

/// Counted from 1; a stored 0 also means the first.
inline constexpr StoredInt MILESTONE{"mileStoneWave", 1};
inline constexpr StoredInt HIGHEST_WAVE{"highestEndlessWave"};
inline constexpr StoredInt WAVE_INDEX{"EndlessWaveIndex"};

}  // namespace EndlessProgress

/// An interrupted endless run.
namespace EndlessSave {

inline constexpr StoredFlag RESUMABLE{"SaveGameNew"};
inline constexpr StoredInt LIVES{"SaveLife"};
inline constexpr StoredInt REVIVES{"CountSaveMe"};
inline constexpr StoredInt WAVE{"SaveNumOfWave"};
inline constexpr StoredInt SHIP_TYPE{"SaveTypeShip"};
inline constexpr StoredInt POWER{"SavePower"};
inline constexpr StoredFlag HAS_BOMB{"ActiveItemBoom"};
inline constexpr StoredFlag HAS_SHIELD{"ActiveItemInvi"};
inline constexpr StoredFlag HAS_SPARE_LIFE{"ActiveLife"};
/// 2 once ship 10 has used its revive.
inline constexpr StoredInt SHIP10_STATE{SharedKeyNames::STATE_GUN10_ENDLESS, 1};

}  // namespace EndlessSave

/// All by the event's name, `GAMESTATE::nameEvent`.
namespace EventProgress {

inline constexpr StoredFamily<StoredInt> LEVEL{"Level"};
inline constexpr StoredFamily<StoredInt> COINS{"coin"};
inline constexpr StoredFamily<StoredFlag> JOINED{"JoinEvent"};
inline constexpr StoredFamily<StoredFlag> ALL_PASSED{"PassAll"};

}  // namespace EventProgress

namespace WorldBossProgress {

struct TurnAllowance {
    int maxTurns;
    int minutesPerTurn;
};

inline constexpr int VIP_FOR_MORE_TURNS = 11;

constexpr TurnAllowance AllowanceFor(int vip) {
    return vip >= VIP_FOR_MORE_TURNS ? TurnAllowance{5, 15} : TurnAllowance{3, 30};
}

inline constexpr StoredInt TURNS{"TotalTurnPlayBossMode"};
inline constexpr StoredFloat DAMAGE{"DamgeInBosWolrd"};

}  // namespace WorldBossProgress
