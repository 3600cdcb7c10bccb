// battle fixture, and the condition "target": a campaign battle whose waves and tables come from
// a file of the script's, and what its enemies, stones and eggs are like
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "battle/waves/containers.h"
#include "battle/waves/wave_names.h"
#include "battle/waves/wave_table.h"
#include "core/save/sync_data_util.h"
#include "drive/commands/battle_start.h"
#include "drive/commands/families.h"
#include "drive/commands/journey_files.h"
#include "drive/commands/object_line.h"
#include "drive/driver.h"
#include "drive/temporary_folder.h"
#include "enemies/basic/egg_controller.h"
#include "enemies/basic/enemy.h"
#include "enemies/stones/stone.h"
#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "levels/stall_rules.h"

namespace {

/// The folders of the data that a wave's tables live in, as the baker writes them.
constexpr std::string_view ENEMY_TABLES = "DataEnemy/";
constexpr std::string_view PATH_TABLES = "DataEnemy/Paths/";
constexpr std::string_view STONE_TABLES = "DataRockWave/";

/// What the game reads in place of its own files while a fixture stands in for a level.
struct Fixture {
    TemporaryFolder tables;
    std::map<std::string, TemplateBuilder, std::less<>> containers;
};

std::unique_ptr<Fixture>& Current() {
    static std::unique_ptr<Fixture> fixture;
    return fixture;
}

/// Once a name has been a fixture's it stays registered, and goes back to the baked file when a
/// later fixture leaves it out.
void Register(const std::string& name) {
    Templates::Register(name, [name](SceneObject& root) {
        const std::unique_ptr<Fixture>& fixture = Current();
        if (const auto own = fixture->containers.find(name); own != fixture->containers.end()) {
            own->second(root);
        } else if (const TemplateBuilder baked = FindContainer(name)) {
            baked(root);
        } else {
            throw std::runtime_error(fmt::format("there is no container {}", name));
        }
    });
}

/// Keeps every table inside its folder, in the fixture's and in the data.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find('/') == name.npos && name.find("..") == name.npos;
}

bool IsTableName(std::string_view path) {
    for (const std::string_view folder : {PATH_TABLES, ENEMY_TABLES, STONE_TABLES}) {
        if (path.starts_with(folder)) {
            return IsPlainName(path.substr(folder.size()));
        }
    }
    return false;
}

void WriteTables(const Json& tables, const TemporaryFolder& folder) {
    if (!tables.is_object()) {
        throw std::runtime_error("\"tables\" is not an object of tables by name");
    }
    for (const auto& [path, rows] : tables.items()) {
        if (!IsTableName(path)) {
            throw std::runtime_error(fmt::format("the table {:?} is not in {}, {} or {}", path,
                                                 ENEMY_TABLES, PATH_TABLES, STONE_TABLES));
        }
        if (!rows.is_array()) {
            throw std::runtime_error(fmt::format("the table {:?} is not an array", path));
        }
        if (!Files::Write(folder.PathOf(path + ".json"), rows.dump())) {
            throw std::runtime_error(fmt::format("the table {:?} cannot be written", path));
        }
    }
}

/// The rows as the game would read them: the fixture's own, else the baked table's.
Json RowsOf(const std::string& path) {
    const std::string file = path + ".json";
    std::optional<std::string> text = Files::Read(Current()->tables.PathOf(file));
    if (!text) {
        text = Assets::ReadText(file);
    }
    Json rows = Json::parse(text.value_or(""), nullptr, false);
    if (!rows.is_array()) {
        throw std::runtime_error(fmt::format("{} is missing or is not a JSON array", path));
    }
    return rows;
}

std::string TableOf(const Json& container, const char* section) {
    const Json& table = container.at(section).at("table");
    if (!table.is_string() || !IsPlainName(table.get<std::string>())) {
        throw std::runtime_error(fmt::format("in \"{}\": the table is not a plain name", section));
    }
    return table.get<std::string>();
}

/// Every row through the readers that the spawners use, then the rules that the baker holds its
/// own waves to.
void CheckTables(const Json& container) {
    levels::BakedWave wave{.container = container};
    if (container.contains("enemies")) {
        const std::string name = TableOf(container, "enemies");
        const WaveTable enemies(std::string(ENEMY_TABLES) + name);
        const WaveTable paths(std::string(PATH_TABLES) + name);
        for (int row = 0; row < enemies.RowCount(); ++row) {
            enemies.EnemyAt(row);
        }
        for (int row = 0; row < paths.RowCount(); ++row) {
            paths.FlightAt(row);
        }
        wave.enemies = RowsOf(std::string(ENEMY_TABLES) + name);
        wave.paths = RowsOf(std::string(PATH_TABLES) + name);
    }
    if (container.contains("stones")) {
        const std::string name = TableOf(container, "stones");
        const WaveTable stones(std::string(STONE_TABLES) + name);
        for (int row = 0; row < stones.RowCount(); ++row) {
            stones.StoneAt(row);
        }
        wave.stones = RowsOf(std::string(STONE_TABLES) + name);
    }
    levels::CheckWave(wave);
}

/// Built once out of sight, by the game's own loader, for the faults that it finds.
void CheckContainer(const TemplateBuilder& build) {
    SceneObject& trial = Scenes::Top().AddInactiveChild("FixtureCheck");
    try {
        build(trial);
    } catch (...) {
        trial.DestroyNow();
        throw;
    }
    // A battle would log why and pass over the wave as if it had been cleared.
    const UnreadableWave* unreadable = trial.Get<UnreadableWave>();
    const std::string reason = unreadable ? unreadable->reason : "";
    trial.DestroyNow();
    if (unreadable) {
        throw std::runtime_error(fmt::format("it cannot be read: {}", reason));
    }
}

int LevelOf(const Json& file) {
    const Json level = file.value("level", Json(1));
    const int number = level.is_number_integer() ? level.get<int>() : 0;
    if (number < 1 || number > SyncDataUtil::MAX_LEVEL) {
        throw std::runtime_error(
            fmt::format("\"level\" is not a campaign level from 1 to {}", SyncDataUtil::MAX_LEVEL));
    }
    return number;
}

/// Reads and checks the whole file before anything of it is used, and answers its level.
int Load(const Json& file) {
    if (!file.is_object()) {
        throw std::runtime_error("a fixture is an object with \"waves\"");
    }
    for (const auto& [field, value] : file.items()) {
        if (field != "level" && field != "waves" && field != "tables") {
            throw std::runtime_error(fmt::format("the field \"{}\" is unknown", field));
        }
    }
    const int level = LevelOf(file);
    const Json& waves = file.contains("waves") ? file["waves"] : Json();
    if (!waves.is_array() || waves.empty()) {
        throw std::runtime_error("\"waves\" is not a list of one wave or more");
    }
    auto fixture = std::make_unique<Fixture>();
    WriteTables(file.value("tables", Json::object()), fixture->tables);
    const std::string levelName = WaveNames::Level(level);
    const Json levelData = {{"level", {{"level", level}, {"waveLength", waves.size()}}}};
    fixture->containers[levelName] = ContainerFrom(levelName, levelData.dump());

    std::swap(fixture, Current());
    WaveTable::ReadWrittenTablesFrom(Current()->tables.Path());
    for (std::size_t index = 0; index < waves.size(); ++index) {
        const std::string name = WaveNames::Wave(level, static_cast<int>(index) + 1);
        try {
            TemplateBuilder build =
                ContainerFrom(fmt::format("wave {}", index + 1), waves[index].dump());
            CheckContainer(build);
            CheckTables(waves[index]);
            Current()->containers[name] = std::move(build);
        } catch (const std::exception& error) {
            // The one that was standing in goes on doing so.
            std::swap(fixture, Current());
            WaveTable::ReadWrittenTablesFrom(Current() ? Current()->tables.Path() : "");
            const std::string reason = error.what();
            throw std::runtime_error(reason.starts_with("wave ")
                                         ? reason
                                         : fmt::format("wave {}: {}", index + 1, reason));
        }
    }
    for (const auto& [name, build] : Current()->containers) {
        Register(name);
    }
    return level;
}

void StageFixture(Driver& driver, const ScriptWords& words) {
    // What follows the file is read as `battle campaign` reads what follows its level.
    const std::string options = words.Count() > 1 ? words.Text(1) : "";
    const std::string more = words.Count() > 2 ? " " + words.Text(2) : "";
    if (Scenes::LoadCount() == 0) {
        Fail("the game is not running; \"start\" comes first");
    }
    const Json file = ReadJourneyJson(words.Text(0));
    int level = 0;
    try {
        level = Load(file);
    } catch (const std::exception& error) {
        Fail("{}: {}", words.Text(0), error.what());
    }
    StartCampaignBattle(driver, ScriptWords(fmt::format("{} {}{}", level, options, more)));
}

/// What the ship can shoot at, each as a line of `objects`.
std::vector<std::string> TargetLines(const Driver& driver) {
    std::vector<SceneObject*> targets;
    const auto collect = [&]<class Target>(std::type_identity<Target>) {
        for (const Target* target : Scenes::FindAll<Target>()) {
            targets.push_back(&target->Object());
        }
    };
    collect(std::type_identity<Enemy>());
    collect(std::type_identity<Stone>());
    collect(std::type_identity<EggController>());
    std::vector<std::string> lines;
    for (SceneObject* target : targets) {
        lines.push_back(ObjectLine(driver, *target));
    }
    return lines;
}

}  // namespace

void AddFixtureCommands(Driver& driver) {
    driver.Add("battle fixture", "FILE [0-2] [ship=N]",
               [&driver](const ScriptWords& words) { StageFixture(driver, words); });
    driver.Add({.name = "target",
                .holds =
                    [&driver](const std::string& wanted) {
                        return std::ranges::any_of(
                            TargetLines(driver), [&](const std::string& line) {
                                return line.find(wanted) != std::string::npos;
                            });
                    },
                .actual =
                    [&driver] {
                        const std::vector<std::string> lines = TargetLines(driver);
                        return lines.empty() ? std::string("no target")
                                             : fmt::format("{}", fmt::join(lines, "; "));
                    }});
}
