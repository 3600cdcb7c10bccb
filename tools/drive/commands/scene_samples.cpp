// The scenes that `open` loads with plausible arguments, those that read what the menu before them
// chose; and the loaders of scenes that this build lacks, which it withdraws
#include <algorithm>

#include "battle/flow/game_manager.h"
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "rewards/awards/handle_award.h"

namespace {

constexpr int FIRST_BOSS_LEVEL = 4;

/// The loaders of online battles, and the scenes that they lead to.
constexpr std::pair<std::string_view, std::string_view> ONLINE_LOADERS[] = {
    {"LoadingGameTournament", "GameTournament"},
    {"LoadingEndLessMulti", "MultiPlayerGame"},
    {"Loading4PlayerGame", "4PlayerGame"},
};

void Load(Driver& driver, std::string_view name) {
    const int wanted = Scenes::LoadCount() + 1;
    Scenes::Load(name);
    if (!driver.StepUntil([wanted] { return Scenes::LoadCount() >= wanted; })) {
        Fail("the game stays in the scene {:?}", Scenes::CurrentName());
    }
    driver.Step();
}

void ChooseABoss() {
    if (!GameManager::IsBossLevel(GameManager::levelScene)) {
        GameManager::levelScene = FIRST_BOSS_LEVEL;
    }
    GameManager::difficultLevelBoss = std::clamp(GameManager::difficultLevelBoss, 1, 3);
}

void HandAnAward() {
    if (HandleAward::ID_Set1.empty() && HandleAward::ID_Set2 == 0 && HandleAward::ID_Set3 == 0) {
        HandleAward::Handle({"Thanks for playing", R"({"coin": 5000})", "", ""});
    }
}

bool HasScene(std::string_view scene) {
    const std::vector<std::string> names = Scenes::Names();
    return std::ranges::find(names, scene) != names.end();
}

std::vector<Driver::Screen> SceneSamples(Driver& driver) {
    std::vector<Driver::Screen> screens;
    const auto add = [&](std::string_view name, std::function<void()> prepare) {
        screens.push_back({std::string(name), [&driver, name, prepare] {
                               prepare();
                               Load(driver, name);
                           }});
    };
    add("LoadingBoss", ChooseABoss);
    add("BossCampaign", ChooseABoss);
    add("Gift", HandAnAward);
    // A loader whose scene this build lacks is no screen: it would wait for ever.
    for (const auto& [loader, scene] : ONLINE_LOADERS) {
        if (!HasScene(scene)) {
            screens.push_back({std::string(loader), {}});
        }
    }
    return screens;
}

}  // namespace

void AddSceneSamples(Driver& driver) {
    driver.screenSources.push_back([&] { return SceneSamples(driver); });
}
