// Turns a wave laid out by hand (a parent whose children are enemies or stones) into the table
// that the battle's spawners read, and writes it where the game reads the developer's tables.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/json_fwd.h"

class SceneObject;

namespace WaveTableWriter {

inline constexpr std::string_view ENEMY_FOLDER = "DataEnemy";
inline constexpr std::string_view STONE_FOLDER = "DataRockWave";
/// Where a stone's fall is timed from: (height - 8) / speed.
inline constexpr float STONE_START_HEIGHT = 8;
inline constexpr int DROP_PERCENT_PER_TYPE = 5;

/// One object per child with an enemy, in child order.
Json EnemyTable(const SceneObject& wave);
/// One object per child with a stone, in child order; nothing when a stone's speed is 0, whose
/// delay could not be worked out.
std::optional<Json> StoneTable(const SceneObject& wave);

/// `<persistent folder>/<folder>/<name>.json`.
std::string PathOf(std::string_view folder, std::string_view name);
/// Replaces the file in one step, so a failed write leaves the old table whole.
bool WriteJson(const std::string& path, const Json& table);

}  // namespace WaveTableWriter
