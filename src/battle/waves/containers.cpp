/*
 * Turns the JSON text of a level or wave container into components and children on a scene object.
 * FindContainer and ContainerFrom return builders that call Build, which parses the text and hands
 * it to Fill; Fill runs one adder for each section present and then checks that the wave can end.
 * Failures take two ways: text that is not JSON, or a field that the JSON library rejects, is
 * logged and marks the container with UnreadableWave, while anything else throws with the file's
 * name in front.
 */
#include "battle/waves/containers.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "battle/waves/level_manager.h"
#include "battle/waves/placement.h"
#include "battle/waves/spawn_enemy.h"
#include "battle/waves/spawn_rock.h"
#include "enemies/basic/egg_controller.h"
#include "enemies/basic/enemy.h"
#include "enemies/bosses/boss_loader.h"
#include "engine/platform/assets.h"
#include "engine/platform/json.h"
#include "engine/platform/log.h"

namespace {

// A field of the wrong kind, which the JSON library reports: the file says nothing that can be
// played, as when it is no JSON at all.
struct UnreadableField : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Without this check a misspelt field would be passed over in silence and its default used. It
// throws a plain runtime_error, so an unknown field makes the build fail instead of being logged.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> fields) {
    if (!object.is_object()) {
        throw std::runtime_error("an object is expected");
    }
    for (const auto& [field, value] : object.items()) {
        if (std::ranges::find(fields, field) == fields.end()) {
            throw std::runtime_error(fmt::format("the field \"{}\" is unknown", field));
        }
    }
}

template <class Value>
void ReadIfGiven(const Json& object, const char* field, Value& value) {
    // The component's current value is the fallback, so an absent field keeps the default of its
    // class. A value of the wrong type makes the library throw, which Fill turns into
    // UnreadableField.
    value = object.value(field, value);
}

void AddLevel(SceneObject& root, const Json& data) {
    AllowOnly(data, {"level", "waveLength", "levelEvent", "isTest"});
    LevelManager& manager = root.Add<LevelManager>();
    // Required: at() throws a library exception when the field is missing, and the file then
    // counts as unreadable. The optional fields go through ReadIfGiven.
    manager.waveLength = data.at("waveLength");
    ReadIfGiven(data, "level", manager.level);
    ReadIfGiven(data, "levelEvent", manager.levelEvent);
    ReadIfGiven(data, "isTest", manager.isTest);
}

void AddEnemies(SceneObject& root, const Json& data) {
    AllowOnly(data, {"table", "checkMove", "nowEndMove", "randomTimeShot", "speedBullBonus",
                     "hpBonus", "timedelayMoveEndless"});
    SpawnEnemy& spawner = root.Add<SpawnEnemy>();
    spawner.nameData = data.at("table").get<std::string>();
    ReadIfGiven(data, "checkMove", spawner.checkMove);
    ReadIfGiven(data, "nowEndMove", spawner.nowEndMove);
    ReadIfGiven(data, "randomTimeShot", spawner.randomTimeShot);
    ReadIfGiven(data, "speedBullBonus", spawner.speedBullBonus);
    ReadIfGiven(data, "hpBonus", spawner.hpBonus);
    ReadIfGiven(data, "timedelayMoveEndless", spawner.timedelayMoveEndless);
}

void AddStones(SceneObject& root, const Json& data) {
    AllowOnly(data, {"table", "x", "y", "angle", "hpBonus"});
    SpawnRock& spawner = root.Add<SpawnRock>();
    spawner.nameData = data.at("table").get<std::string>();
    ReadIfGiven(data, "x", spawner.posSpawn.x);
    ReadIfGiven(data, "y", spawner.posSpawn.y);
    ReadIfGiven(data, "hpBonus", spawner.hpBonus);
    // The angle turns the container itself, not just the spawner's starting point.
    root.SetLocalAngle(data.value("angle", 0.0f));
}

void AddNamedBoss(SceneObject& root, const Json& data) {
    AllowOnly(data, {"name", "difficulty"});
    AddBoss(root, data.at("name").get<std::string>(), data.value("difficulty", 1));
}

void SetHitPoints(SceneObject& placed, float hp) {
    // Inactive objects are searched too, because Place switches the object on only after this.
    // Setting hp and maxHp together lets an enemy start at full health.
    for (Enemy* enemy : placed.GetAllInChildren<Enemy>(Search::IncludeInactive)) {
        enemy->hp = hp;
        enemy->maxHp = hp;
    }
    for (EggController* egg : placed.GetAllInChildren<EggController>(Search::IncludeInactive)) {
        egg->hp = hp;
    }
}

void MakeGoal(SceneObject& root, SceneObject& placed) {
    // Several placed entries may end the wave, so each adds to the one WaveGoal that the container
    // has. A template with three enemies adds three entries; one without any adds itself.
    std::vector<Ref<SceneObject>>& quarry = root.GetOrAdd<WaveGoal>().quarry;
    const std::vector<Enemy*> bodies = placed.GetAllInChildren<Enemy>(Search::IncludeInactive);
    for (const Enemy* body : bodies) {
        quarry.emplace_back(body->Object());
    }
    if (bodies.empty()) {
        quarry.emplace_back(placed);
    }
}

void Place(SceneObject& root, const Json& data) {
    AllowOnly(data, {"template", "x", "y", "angle", "hp", "delay", "endsWave"});
    const std::string name = data.at("template");
    // A mini boss takes its parent with it when it dies, so each gets a holder of its own.
    SceneObject& holder = root.AddChild(name + "Holder");
    holder.SetAngle(0);
    SceneObject* placed = Templates::Build(name, &holder);
    if (!placed) {
        throw std::runtime_error(fmt::format("the template \"{}\" cannot be built", name));
    }
    // Each coordinate falls back on its own: a template that stands at (2, 5) and is given only x
    // = 3 goes to (3, 5).
    const Vector2 own = placed->Position();
    placed->SetPosition({data.value("x", own.x), data.value("y", own.y)});
    placed->SetAngle(data.value("angle", placed->Angle()));
    if (data.contains("hp")) {
        SetHitPoints(*placed, data["hp"]);
    }
    if (data.value("endsWave", false)) {
        MakeGoal(root, *placed);
    }
    // With a delay the object is not switched on here; that is left to the LateEntry on its
    // holder.
    if (const float delay = data.value("delay", 0.0f); delay > 0) {
        holder.Add<LateEntry>(delay);
    } else {
        placed->SetActive(true);
    }
}

void AddPlaced(SceneObject& root, const Json& entries) {
    for (const Json& entry : entries) {
        Place(root, entry);
    }
}

// Ties a field of the file to the function that reads it.
struct Section {
    const char* field;
    void (*add)(SceneObject& root, const Json& data);
    /// It runs the container and brings it to an end; there is room for one such.
    bool leads;
};

// A new section has to be named in Fill's AllowOnly list as well, or the file is refused before
// this table is looked at.
constexpr Section SECTIONS[] = {
    {"level", AddLevel, true},    {"enemies", AddEnemies, true}, {"stones", AddStones, true},
    {"boss", AddNamedBoss, true}, {"placed", AddPlaced, false},
};

void Fill(SceneObject& root, const Json& data) {
    AllowOnly(data, {"level", "enemies", "stones", "boss", "placed"});
    int leaders = 0;
    for (const Section& section : SECTIONS) {
        if (!data.contains(section.field)) {
            continue;
        }
        leaders += section.leads ? 1 : 0;
        // The library's exceptions derive from std::exception, so they have to be caught first; in
        // the other order a field of the wrong type would fail the build instead of being logged.
        try {
            section.add(root, data[section.field]);
        } catch (const Json::exception& error) {
            throw UnreadableField(fmt::format("in \"{}\": {}", section.field, error.what()));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("in \"{}\": {}", section.field, error.what()));
        }
    }
    if (leaders > 1) {
        throw std::runtime_error("a level, enemies, stones and a boss exclude each other");
    }
    // Checked after the sections have run, because WaveGoal appears only when a placed entry has
    // endsWave set. A file with nothing but an empty "placed" list ends up here.
    if (leaders == 0 && !root.Get<WaveGoal>()) {
        throw std::runtime_error("nothing would ever end this wave");
    }
}

}  // namespace

namespace {

void Build(SceneObject& root, const std::string& name, const std::string& text) {
    // A file that cannot be read leaves the container empty, which the level passes over.
    const Json data = Json::parse(text, nullptr, false);
    // With exceptions turned off, parse returns a discarded value for malformed text instead of
    // throwing.
    if (data.is_discarded()) {
        Log::Error("{} cannot be read.", name);
        root.Add<UnreadableWave>().reason = "it is not JSON";
        return;
    }
    // The names add up from the inside out, as in: waves/a.json: in "stones": the field "z" is
    // unknown.
    try {
        Fill(root, data);
    } catch (const UnreadableField& error) {
        Log::Error("{} cannot be read: {}.", name, error.what());
        root.Add<UnreadableWave>().reason = error.what();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", name, error.what()));
    }
}

}  // namespace

TemplateBuilder FindContainer(std::string_view name) {
    std::string path = fmt::format("waves/{}.json", name);
    if (!Assets::Exists(path)) {
        return {};
    }
    // The builder owns its path, so it may outlive the name it was asked for. The file is read
    // each time the builder runs, not when it is looked up.
    return [path = std::move(path)](SceneObject& root) {
        Build(root, path, Assets::ReadText(path).value_or(""));
    };
}

TemplateBuilder ContainerFrom(std::string name, std::string text) {
    // Both strings move into the builder, which can therefore be kept and run more than once.
    return [name = std::move(name), text = std::move(text)](SceneObject& root) {
        Build(root, name, text);
    };
}
