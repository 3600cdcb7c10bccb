// What the player owns: ships with their upgrades and skins, mini ships, wings, cards, and the
// stocks of boosters and chests. Ships are numbered 1 to 10 here, mini ships 1 to 7.
#pragma once

#include "core/profile/shared_key_names.h"
#include "core/profile/stored.h"

namespace Hangar {

inline constexpr int SHIP_COUNT = 10;
inline constexpr int MINI_SHIP_COUNT = 7;

/// Ship 9 is owned under its own key; saves depend on the spelling.
inline StoredFlag Owned(int ship) {
    return StoredFamily<StoredFlag>(ship == 9 ? "SpaceShipNew" : "SpaceShip")[ship];
}

/// Upgrade levels: power 0 to 10, limit 0 to 3.
inline constexpr StoredFamily<StoredInt> POWER{"PowerUpShip"};
inline constexpr StoredFamily<StoredInt> LIMIT{"LimitPower"};
/// By ship, then skin (1 to 3).
inline constexpr StoredFamily<StoredFamily<StoredFlag>> SKIN_OWNED{"Skin"};
/// 0 is the plain hull.
inline constexpr StoredFamily<StoredInt> SKIN_WORN{"SkinActive"};

inline constexpr StoredFamily<StoredFlag> MINI_SHIP_OWNED{"MiniShip"};
inline constexpr StoredFamily<StoredInt> MINI_SHIP_POWER{"PowerMiniShip"};

/// 1 when owned. Wing 1 is always owned and has no entry.
inline constexpr StoredFamily<StoredCode> WING_STATE{"SuperWing"};
inline constexpr StoredCode WING_IN_USE{"SuperWingUsing"};

inline constexpr StoredInt COMBAT_POWER{"CombatPower"};
/// While this exists it stands in for the computed combat power.
inline constexpr StoredInt COMBAT_POWER_OVERRIDE{"CheatCP"};

}  // namespace Hangar

/// Card levels. Use `Level` wherever one indexes a table.
namespace Cards {

inline constexpr int MAX_LEVEL = 4;

inline constexpr StoredInt SHIELD_TIME{"CardSheildTime"};
inline constexpr StoredInt SUPER_TIME{"CardTimeSuper"};
inline constexpr StoredInt DAMAGE{"CardDamage"};
inline constexpr StoredInt POWER{"CardPower"};
inline constexpr StoredInt SLOW_BULLET{"CardSnowBullet"};
inline constexpr StoredInt SLOW_ENEMY{"CardSnowEnemy"};
inline constexpr StoredInt BOMB_DAMAGE{"CardBombDamage"};
inline constexpr StoredInt DRONE_TIME{"CardDroneTime"};
inline constexpr StoredInt QUEST_DROP{"CardQuestDrop"};
inline constexpr StoredInt LUCKY_SHIP{"CardLuckyShip"};

/// The stored level, held to 0..MAX_LEVEL.
inline int Level(const StoredInt& card) {
    const int level = card.Get();
    return level < 0 ? 0 : level > MAX_LEVEL ? MAX_LEVEL : level;
}

}  // namespace Cards

namespace Stock {

// `ItemManager` mirrors these five; change the mirror and store it with `UpdateNum...(false)`.
inline constexpr StoredInt POWER_UPS{"NumPower"};
inline constexpr StoredInt SUPERS{"NumSuper"};
inline constexpr StoredInt LIVES{"NumLife"};
inline constexpr StoredInt BOMBS{"NumBoom"};
inline constexpr StoredInt SHIELDS{"NumShield"};

/// By ship: copies that can be taken into battle as the start ship.
inline constexpr StoredFamily<StoredInt> START_SHIPS{"NumSpaceship"};

inline constexpr StoredCode NORMAL_CHESTS{SharedKeyNames::NORMAL_CHEST};
inline constexpr StoredCode EPIC_CHESTS{SharedKeyNames::EPIC_CHEST};
inline constexpr StoredCode PIECES{SharedKeyNames::PIECE};
inline constexpr StoredCode MINI_SHIP_TICKETS{SharedKeyNames::TICKET};

}  // namespace Stock
