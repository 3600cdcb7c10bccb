#include "levels/baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "levels/stall_rules.h"

namespace levels {
namespace {

/// In the order of the game's enemy types.
constexpr std::string_view LOOKS[] = {"wasp", "crab",  "saucer", "beetle", "manta", "jelly",
                                      "dart", "barge", "spider", "scythe", "skull"};
/// These waves drop a gift, which only an enemy can carry.
constexpr std::string_view GIFT_WAVES[] = {"Level5-9",  "Level13-9", "Level21-9", "Level29-9",
                                           "Level36-9", "Level48-9", "Level61-9"};
constexpr std::string_view BOSS_PREFIX = "boss=";
constexpr std::string_view TUTORIAL = "LevelTutorial";
constexpr int BOSS_DIFFICULTIES = 3;
constexpr int LEVELS_PER_BOSS = 4;
/// A level's strength and its looks come before its waves.
constexpr std::size_t WORDS_BEFORE_WAVES = 2;

std::vector<int> LooksNamed(const std::string& list) {
    std::vector<int> looks;
    for (const std::string& name : Split(list, ',')) {
        const auto* found = std::ranges::find(LOOKS, name);
        if (found == std::end(LOOKS)) {
            throw std::invalid_argument(fmt::format("there is no enemy named '{}'", name));
        }
        looks.push_back(static_cast<int>(found - LOOKS));
    }
    return looks;
}

/// The number that a name ends in, or 0.
int NumberOf(const std::string& name) {
    const std::size_t digits = name.find_first_of("0123456789");
    return digits == std::string::npos ? 0 : std::stoi(name.substr(digits));
}

bool IsCampaignLevel(const std::string& name) {
    return NumberOf(name) > 0 && name == fmt::format("Level{}", NumberOf(name));
}

std::string ContainerPath(std::string_view name) {
    return fmt::format("waves/{}.json", name);
}

template <class Work>
void Within(std::string_view place, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace

void Baker::AddLevel(const Recipe& recipe) {
    Within(recipe.source, [&] { BakeLevel(recipe); });
}

void Baker::BakeLevel(const Recipe& recipe) {
    if (recipe.words.size() <= WORDS_BEFORE_WAVES) {
        throw std::invalid_argument("a level needs a strength, its enemies and some waves");
    }
    const std::vector waves(recipe.words.begin() + WORDS_BEFORE_WAVES, recipe.words.end());
    const bool needsBoss = NumberOf(recipe.name) % LEVELS_PER_BOSS == 0;
    if (IsCampaignLevel(recipe.name) && needsBoss != waves.back().starts_with(BOSS_PREFIX)) {
        throw std::invalid_argument("every fourth level, and no other, ends with a boss");
    }
    CheckVariety(recipe, waves);
    Write(ContainerPath(recipe.name),
          {{"level", {{"level", NumberOf(recipe.name)}, {"waveLength", waves.size()}}}});

    WaveSetting setting{.strength = library.StrengthAt(std::stoi(recipe.words[0])),
                        .looks = LooksNamed(recipe.words[1]),
                        .waveCount = static_cast<int>(waves.size())};
    for (const std::string& wave : waves) {
        setting.name = fmt::format("{}-{}", recipe.name, setting.number);
        Within(setting.name, [&] {
            if (wave.starts_with(BOSS_PREFIX)) {
                BakeBossWave(recipe, setting, wave.substr(BOSS_PREFIX.size()));
            } else {
                BakeWave(Split(wave, '+'), setting);
            }
        });
        ++setting.number;
    }
}

void Baker::BakeBossWave(const Recipe& recipe, const WaveSetting& setting,
                         const std::string& boss) {
    if (setting.number != setting.waveCount) {
        throw std::invalid_argument("a boss ends the level, so it must come last");
    }
    AddBoss(recipe.name == TUTORIAL ? "DataBossCampaign/LevelBossTutorial" : setting.name, boss);
    if (!IsCampaignLevel(recipe.name)) {
        return;
    }
    for (int difficulty = 1; difficulty <= BOSS_DIFFICULTIES; ++difficulty) {
        AddBoss(fmt::format("DataBossCampaign/LevelBoss{}-{}", NumberOf(recipe.name), difficulty),
                boss, difficulty);
    }
}

void Baker::BakeWave(const std::vector<std::string>& pieces, const WaveSetting& setting) {
    const BakedWave wave = MakeWave(library, pieces, setting);
    CheckWave(wave);
    if (wave.enemies.empty() && std::ranges::count(GIFT_WAVES, setting.name) > 0) {
        throw std::invalid_argument("this wave drops a gift, so it must hold enemies");
    }
    Write(ContainerPath(setting.name), wave.container);
    if (!wave.enemies.empty()) {
        Write(fmt::format("DataEnemy/{}.json", setting.name), wave.enemies);
        Write(fmt::format("DataEnemy/Paths/{}.json", setting.name), wave.paths);
    }
    if (!wave.stones.empty()) {
        Write(fmt::format("DataRockWave/{}.json", setting.name), wave.stones);
    }
}

void Baker::CheckVariety(const Recipe& recipe, const std::vector<std::string>& waves) {
    std::set<std::string> shapes;
    std::vector<std::string> openers;
    for (const std::string& wave : waves) {
        const std::vector<std::string> pieces = Split(wave, '+');
        openers.push_back(pieces.front());
        for (const std::string& piece : pieces) {
            const bool isShape = library.formations.contains(piece) ||
                                 library.streams.contains(piece) ||
                                 library.stoneFields.contains(piece);
            if (isShape && !shapes.insert(piece).second) {
                throw std::invalid_argument(fmt::format("'{}' comes twice in one level", piece));
            }
        }
    }
    const auto [twin, isNew] = sequences.emplace(openers, recipe.name);
    if (!isNew) {
        throw std::invalid_argument(fmt::format("{} has the same sequence", twin->second));
    }
}

void Baker::AddEvent(const Recipe& recipe) {
    Within(recipe.source, [&] {
        for (const std::string& entry : recipe.words) {
            const std::string borrowed = &entry == &recipe.words.back()
                                             ? fmt::format("DataBossCampaign/LevelBoss{}-1", entry)
                                             : "Level" + entry;
            if (!files.contains(ContainerPath(borrowed))) {
                throw std::invalid_argument(fmt::format("there is no {}", borrowed));
            }
        }
        Write(ContainerPath(recipe.name),
              {{"level", {{"waveLength", recipe.words.size()}, {"levelEvent", recipe.words}}}});
    });
}

void Baker::AddBoss(const std::string& container, const std::string& boss, int difficulty) {
    Write(ContainerPath(container), {{"boss", {{"name", boss}, {"difficulty", difficulty}}}});
}

void Baker::Write(const std::string& path, const Json& content) {
    if (!files.emplace(path, content.dump() + "\n").second) {
        throw std::invalid_argument(fmt::format("{} is made twice", path));
    }
}

}  // namespace levels
