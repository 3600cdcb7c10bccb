/*
 * Bakes short text recipes against a small library held in memory, then checks the JSON that comes
 * out or the message of the refusal. A recipe goes through ParseRecipes into a Baker, whose files
 * come back as a map from path to text. Library and Baker are built anew for each call, so no test
 * sees another's levels. Two tests go further: they parse baked files back into a BakedWave,
 * change single fields and hand it to CheckWave directly.
 */
#include "levels/baker.h"

#include <fmt/format.h>

#include <gmock/gmock.h>

#include "levels/stall_rules.h"

using namespace levels;
using testing::HasSubstr;

namespace {

// Some entries are here to be refused: `unseen` keeps its whole loop at height 8, `moons` draws a
// stone 4 and `rising` is turned by 180. Fields left out keep the defaults of their types.
Library SmallLibrary() {
    Library library;
    library.curve = {{.level = 1, .health = 10, .shotsPerSecond = 1}, {.level = 11, .health = 30}};
    library.entries["drop"] = {.via = {{0, 9}}, .relative = true};
    library.formations["pair"] = {.picture = {"X.o"}, .entry = "drop"};
    library.formations["trio"] = {.picture = {"o.X.o"}, .entry = "drop"};
    library.formations["tall"] = {
        .picture = {"o.X.o", "..o.."}, .centre = {0, 5.4f}, .entry = "drop"};
    library.formations["wide"] = {.picture = {"o.o"}, .centre = {3.4f, 3}, .entry = "drop"};
    library.streams["pass"] = {.path = {{-5, 3}, {0, 3}, {5, 3}}, .count = 2};
    library.streams["unseen"] = {.path = {{-5, 8}, {5, 8}}, .count = 2};
    library.stoneFields["rocks"] = {.picture = {"1.3"}};
    library.stoneFields["moons"] = {.picture = {"1.4"}};
    library.stoneFields["rising"] = {.picture = {"1"}, .angle = 180};
    library.twists["aimers"] = {.look = 12};
    library.twists["frost"] = {.frost = true};
    library.twists["shields"] = {.shield = 2};
    library.twists["chasers"] = {.chase = 3};
    library.twists["hasty"] = {.chase = 0.5f};
    library.twists["calm"] = {.everyone = true, .fire = 0};
    library.setPieces["egg"] = {.thing = "Egg", .places = {{0, 8, 0}}};
    return library;
}

// One Baker takes all recipes of the text, so a level can be refused for being like an earlier
// one. The name "test.txt" serves only as the place that error messages cite.
std::map<std::string, std::string> Bake(const std::string& text) {
    const Library library = SmallLibrary();
    Baker baker(library);
    for (const Recipe& recipe : ParseRecipes(text, "test.txt")) {
        baker.AddLevel(recipe);
    }
    return baker.Files();
}

TEST(LevelBakerTest, ARecipeBecomesItsContainersAndTables) {
    const std::string text = "# comment\nLevel4 6 wasp,crab\n  pair+shields+pass rocks boss=crab";
    const auto files = Bake(text);
    EXPECT_EQ(files, Bake(text));
    EXPECT_THAT(files.at("waves/Level4.json"), HasSubstr(R"("waveLength":3)"));
    EXPECT_THAT(files.at("waves/DataBossCampaign/LevelBoss4-3.json"),
                HasSubstr(R"("difficulty":3)"));
    EXPECT_EQ(Json::parse(files.at("DataRockWave/Level4-2.json")).size(), 2u);

    // `pair` draws two enemies and `pass` sends two, which makes four rows. Just one row has two
    // keys more than the rest, so the extra fields are not written for everyone.
    std::vector<std::size_t> keyCounts;
    for (const Json& row : Json::parse(files.at("DataEnemy/Level4-1.json"))) {
        keyCounts.push_back(row.size());
    }
    EXPECT_THAT(keyCounts, testing::UnorderedElementsAre(12, 10, 10, 10));
}

TEST(LevelBakerTest, WhatCouldStallOrBoreIsRefusedWithItsPlace) {
    // The last case changes the level number, the enemy and a twist and is still refused: the same
    // formations in the same order are enough.
    const std::pair<std::string, std::string> cases[] = {
        {"Level1 1 wasp pair wide", "test.txt:1: Level1-2: row 1: a path must end within reach"},
        {"Level1 1 wasp unseen", "a loop must pass within reach"},
        {"Level1 1 wasp pass+aimers", "a loop has no end"},
        {"Level1 1 wasp pair+aimers+chasers", "an aimer never chases"},
        {"Level1 1 wasp pair+hasty", "a chase leg"},
        {"Level1 1 wasp pair+frost+shields", "never both"},
        {"Level1 1 wasp moons", "row 1: stone types"},
        {"Level1 1 wasp rising", "fall downward"},
        {"Level1 1 wasp egg", "exactly one"},
        {"Level1 1 wasp pair+rocks", "exactly one"},
        {"Level1 1 wasp pair+typo", "'typo' is unknown"},
        {"Level4 1 wasp pair", "ends with a boss"},
        {"Level1 1 wasp pair trio+pair", "twice in one level"},
        {"Level1 1 wasp pair trio\nLevel2 2 crab pair+frost trio",
         "test.txt:2: Level1 has the same"},
    };
    for (const auto& [text, message] : cases) {
        // The init capture copies `text`, because a lambda could not capture a structured binding
        // by name before C++20. The matcher is what calls the lambda.
        EXPECT_THAT([&recipe = text] { Bake(recipe); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

// Points are numbered from 0, so a path whose `totalPaths` is 3 ends at `y2`. A missing key throws
// and fails the test.
std::vector<float> LastHeights(const Json& paths) {
    std::vector<float> heights;
    for (const Json& path : paths) {
        heights.push_back(path.at(fmt::format("y{}", path.at("totalPaths").get<int>() - 1)));
    }
    return heights;
}

TEST(LevelBakerTest, AQuietEnemyNeverHoldsAPlaceUpHigh) {
    // Up high, an enemy that may fire does; a formation that must not comes down, keeping its
    // shape.
    for (const Json& row : Json::parse(Bake("Level1 1 wasp tall").at("DataEnemy/Level1-1.json"))) {
        EXPECT_TRUE(row.at("isFire"));
    }
    const auto files = Bake("Level1 1 wasp tall+calm");
    const Json quiet = Json::parse(files.at("DataEnemy/Paths/Level1-1.json"));
    const std::vector<float> heights = LastHeights(quiet);
    EXPECT_FLOAT_EQ(std::ranges::max(heights), HIGHEST_QUIET_PLACE);
    // The two rows of the picture are still this far apart, so the formation came down as a whole.
    EXPECT_NEAR(std::ranges::max(heights) - std::ranges::min(heights), 0.78f, 0.01f);

    BakedWave wave{.enemies = Json::parse(files.at("DataEnemy/Level1-1.json")), .paths = quiet};
    wave.container["enemies"] = Json::object();
    wave.paths[0]["y1"] = HIGHEST_QUIET_PLACE + 0.5f;
    // CheckWave throws invalid_argument where Bake throws runtime_error. Neither derives from the
    // other, so the matchers cannot be swapped.
    EXPECT_THAT([&] { CheckWave(wave); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("row 0: an enemy that")));
    wave.enemies[0]["isFire"] = true;
    EXPECT_NO_THROW(CheckWave(wave));
}

TEST(LevelBakerTest, AnEnemyStartsWithHitPointsToLose) {
    const auto files = Bake("Level1 1 wasp pair");
    BakedWave wave{.enemies = Json::parse(files.at("DataEnemy/Level1-1.json")),
                   .paths = Json::parse(files.at("DataEnemy/Paths/Level1-1.json"))};
    wave.container["enemies"] = {{"hpBonus", 2}};
    // With the bonus of 2 this enemy would start at 0 and is refused; -1 leaves it 1, which
    // passes.
    wave.enemies[1]["Hp"] = -2;
    EXPECT_THAT([&] { CheckWave(wave); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("row 1: an enemy starts")));
    wave.enemies[1]["Hp"] = -1;
    EXPECT_NO_THROW(CheckWave(wave));
}

}  // namespace
