/*
 * Walks a wave's direct children, makes one JSON row for each that carries the wanted component,
 * and writes a finished table to a path. Enemy rows copy the component's own figures, while stone
 * rows also derive a type from the drop percentage and a delay from the child's height. A refused
 * stone table and a failed write are both logged here and reported to the caller through the
 * return value.
 */
#include "devtools/wave_writers/wave_table_writer.h"

#include <fmt/format.h>

#include "devtools/readable_number.h"
#include "enemies/basic/enemy.h"
#include "enemies/stones/stone.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"

Json WaveTableWriter::EnemyTable(const SceneObject& wave) {
    Json table = Json::array();
    for (int index = 0; index < wave.ChildCount(); ++index) {
        const Enemy* enemy = wave.Child(index).Get<Enemy>();
        // Children without an enemy leave no gap in the table, so a row's index can be lower than
        // its child's.
        if (!enemy) {
            continue;
        }
        table.push_back({
            {"Hp", ReadableNumber(enemy->hp)},
            {"isDrop", enemy->dropBonus},
            {"percentDrop", enemy->percentBonus},
            {"point", enemy->pointForDie},
            {"isFire", enemy->isFire},
            {"isLoop", enemy->isLoop},
            {"timeLoop", ReadableNumber(enemy->timeLoop)},
            {"delayStartFire", ReadableNumber(enemy->delayStartFire)},
            {"speedBullet", ReadableNumber(enemy->speedBullet)},
            {"typeEnemy", enemy->typeEnemy},
            {"isShield", enemy->isShield},
            {"delayTimeShield", ReadableNumber(enemy->delayTimeShield)},
            {"isFrozenAttack", enemy->isFrozenAttack},
        });
    }
    return table;
}

std::optional<Json> WaveTableWriter::StoneTable(const SceneObject& wave) {
    Json table = Json::array();
    for (int index = 0; index < wave.ChildCount(); ++index) {
        const SceneObject& child = wave.Child(index);
        const Stone* stone = child.Get<Stone>();
        if (!stone) {
            continue;
        }
        // The delay below divides by speed. One such stone gives up the whole table, including the
        // rows already gathered, rather than leaving out a single row.
        if (stone->speed == 0) {
            Log::Error("{}: the stone {} has no speed, so no table is written", wave.name,
                       child.name);
            return std::nullopt;
        }
        const Vector2 offset = child.LocalPosition();
        // A stone at local height 20 with speed 4 gets a delayTime of (20 - 8) / 4 = 3, and a
        // percentBonus of 10 gives type 2.
        table.push_back({
            {"x", ReadableNumber(offset.x)},
            {"percentDrop", stone->percentBonus},
            {"isDrop", stone->dropBonus},
            {"point", stone->pointForDie},
            {"type", stone->percentBonus / DROP_PERCENT_PER_TYPE},
            {"hp", ReadableNumber(stone->hp)},
            {"speed", ReadableNumber(stone->speed)},
            {"delayTime", ReadableNumber((offset.y - STONE_START_HEIGHT) / stone->speed)},
        });
    }
    return table;
}

std::string WaveTableWriter::PathOf(std::string_view folder, std::string_view name) {
    return fmt::format("{}/{}/{}.json", Files::PersistentFolder(), folder, name);
}

bool WaveTableWriter::WriteJson(const std::string& path, const Json& table) {
    const bool written = Files::Write(path, table.dump());
    if (!written) {
        Log::Error("Cannot write the table {}", path);
    }
    return written;
}
