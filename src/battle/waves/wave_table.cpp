/*
 * Turns one row of a wave's JSON table into an enemy, a flight path or a stone, and throws with
 * the table, row and key named when a value will not do. The constructor reads and parses the text
 * once; a failed parse leaves `rows` null, which `RowCount` reports. Each getter builds a
 * short-lived `Row`, which checks the index and then converts values by key. The folder of written
 * tables is shared, and affects only the tables constructed after it is named.
 */
#include "battle/waves/wave_table.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/parse_number.h"

namespace {

constexpr float MIN_BULLET_SPEED = 2;
constexpr float MAX_BULLET_SPEED = 13;
constexpr int DROP_PERCENT_PER_STONE_TYPE = 3;

// The number of keys alone says which extras an enemy's row has.
constexpr std::size_t FROST_ROW_KEYS = 11;
// Nine keys are required and `typeEnemy` makes ten, so `isFrozenAttack` brings a row to 11 and the
// two shield keys bring it to 12. A shield row without `typeEnemy` would count 11 and be refused
// for lacking `isFrozenAttack`. Adding a key to the rows shifts these counts.
constexpr std::size_t SHIELD_ROW_KEYS = 12;

std::string writtenTablesFolder;

std::string ReadTable(const std::string& path) {
    // The name comes from the level's data, so it cannot climb out of the written tables' folder.
    const bool staysInside = path.find("..") == path.npos;
    if (!writtenTablesFolder.empty() && staysInside) {
        if (std::optional<std::string> written = Files::Read(writtenTablesFolder + "/" + path)) {
            return *std::move(written);
        }
    }
    // A missing file becomes empty text, which is not valid JSON, so it ends as a table without
    // rows and not as an error here.
    return Assets::ReadText(path).value_or("");
}

}  // namespace

// Holds a reference to its table, so it must not outlive it.
class WaveTable::Row {
public:
    Row(const WaveTable& owner, int rowIndex) : table(owner), index(rowIndex) {
        // `RowCount` must come first: it throws for a table without rows before `Values` can
        // dereference the null pointer.
        if (index >= table.RowCount() || !Values().is_object()) {
            throw WaveTableError(
                fmt::format("{}, row {}: there is no such row", table.name, index));
        }
    }

    std::size_t KeyCount() const { return Values().size(); }
    bool Has(const std::string& key) const { return Values().contains(key); }

    // The value goes through a double and back to text before it is parsed as an int, so 2.5 is
    // refused and not cut to 2.
    int Int(const std::string& key) const {
        const std::optional<double> number = Number(key);
        const std::optional<int> whole = ParseNumber<int>(fmt::to_string(number.value_or(NAN)));
        if (!whole) {
            Refuse(key, "is not a whole number");
        }
        return *whole;
    }

    // NAN stands in for text that did not parse, so one test refuses both that and an infinite
    // value.
    float Float(const std::string& key) const {
        const auto number = static_cast<float>(Number(key).value_or(NAN));
        if (!std::isfinite(number)) {
            Refuse(key, "is not a number");
        }
        return number;
    }

    // Case is ignored: true, "true" and "True" all pass, while 1 is refused.
    bool Bool(const std::string& key) const {
        const std::string text = TextOf(key);
        const bool isTrue = strcasecmp(text.c_str(), "true") == 0;
        if (!isTrue && strcasecmp(text.c_str(), "false") != 0) {
            Refuse(key, "is neither true nor false");
        }
        return isTrue;
    }

    [[noreturn]] void Refuse(std::string_view key, std::string_view problem) const {
        throw WaveTableError(fmt::format("{}, row {}: \"{}\" {}", table.name, index, key, problem));
    }

private:
    const Json& Values() const { return (*table.rows)[index]; }

    std::string TextOf(const std::string& key) const {
        const auto value = Values().find(key);
        if (value == Values().end()) {
            Refuse(key, "is missing");
        }
        // A string is taken without its quotes, which `dump` would keep. A JSON null counts as
        // present and gives "null", which is no bool or number.
        return value->is_string() ? value->get<std::string>() : value->dump();
    }

    std::optional<double> Number(const std::string& key) const {
        return ParseNumber<double>(TextOf(key));
    }

    const WaveTable& table;
    int index;
};

WaveTable::WaveTable(std::string path) : name(std::move(path)) {
    // The `false` turns exceptions off: bad JSON gives a discarded value, which is no array.
    Json parsed = Json::parse(ReadTable(name + ".json"), nullptr, false);
    if (parsed.is_array()) {
        // Copies of the table share this one parsed array, which is const.
        rows = std::make_shared<const Json>(std::move(parsed));
    }
}

void WaveTable::ReadWrittenTablesFrom(std::string folder) {
    writtenTablesFolder = std::move(folder);
}

int WaveTable::RowCount() const {
    if (!rows) {
        throw WaveTableError(fmt::format("{} is missing or is not a JSON array", name));
    }
    return static_cast<int>(rows->size());
}

EnemyObject WaveTable::EnemyAt(int row) const {
    const Row values(*this, row);
    EnemyObject enemy;
    enemy.hp = values.Int("Hp");
    enemy.pointForDie = values.Int("point");
    enemy.dropBonus = values.Bool("isDrop");
    enemy.percentBonus = values.Int("percentDrop");
    enemy.isFire = values.Bool("isFire");
    enemy.isLoop = values.Bool("isLoop");
    enemy.timeLoop = values.Float("timeLoop");
    enemy.delayStartFire = values.Float("delayStartFire");
    // A speed of 1 becomes 2, and 20 becomes 13. `Float` has already refused NAN, which the clamp
    // would let through.
    enemy.speedBullet = std::clamp(values.Float("speedBullet"), MIN_BULLET_SPEED, MAX_BULLET_SPEED);
    enemy.typeEnemy = values.Has("typeEnemy") ? values.Int("typeEnemy") : 0;
    if (values.KeyCount() == SHIELD_ROW_KEYS) {
        enemy.isShield = values.Bool("isShield");
        enemy.timeDelayShield = values.Float("timeDelayShield");
    } else if (values.KeyCount() == FROST_ROW_KEYS) {
        enemy.isFrozenAttack = values.Bool("isFrozenAttack");
    }
    return enemy;
}

EnemyFlyObject WaveTable::FlightAt(int row) const {
    const Row values(*this, row);
    EnemyFlyObject flight;
    flight.isCuver = values.Bool("isCuver");
    flight.loopPath = values.Bool("loopPath");
    flight.delayTimeStart = values.Float("delayTimeStart");
    flight.durationMove = values.Float("durationMove");
    flight.hitTofly = values.Bool("hitToFly");
    flight.durationHit = values.Float("durationHit");
    flight.jumpToChar = values.Bool("jumpToChar");
    flight.delayJump = values.Float("delayJump");
    flight.moveToChar = values.Bool("moveToChar");
    flight.durationMoveToChar = values.Float("durationMoveToChar");
    flight.newType = values.Bool("newType");
    flight.flyEndless = values.Has("flyEndless") ? values.Float("flyEndless") : 0;
    const int points = values.Int("totalPaths");
    if (points < 1) {
        values.Refuse("totalPaths", "is less than 1");
    }
    // With `totalPaths` 2 the row must hold x0, y0, x1 and y1. A missing one throws, so no flight
    // is returned with part of its path.
    for (int point = 0; point < points; ++point) {
        flight.paths.push_back(
            {values.Float(fmt::format("x{}", point)), values.Float(fmt::format("y{}", point))});
    }
    return flight;
}

StoneObject WaveTable::StoneAt(int row) const {
    const Row values(*this, row);
    StoneObject stone;
    stone.x = values.Float("x");
    stone.isDrop = values.Bool("isDrop");
    stone.point = values.Int("point");
    stone.type = values.Int("type");
    // Needs `type` to be read first: a `percentDrop` of 10 on type 2 gives 10 + 3 * 2 = 16.
    stone.percentDrop = values.Int("percentDrop") + DROP_PERCENT_PER_STONE_TYPE * stone.type;
    stone.hp = values.Float("hp");
    stone.speed = values.Float("speed");
    stone.delayTime = values.Float("delayTime");
    return stone;
}
