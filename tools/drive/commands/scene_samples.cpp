// The scenes that `open` loads with plausible arguments: those that read what the menu before them
// chose
#include <algorithm>

#include "battle/flow/game_manager.h"
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "rewards/awards/handle_award.h"

namespace {

constexpr int FIRST_BOSS_LEVEL = 4;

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
    return screens;
}

}  // namespace

void AddSceneSamples(Driver& driver) {
    driver.screenSources.push_back([&] { return SceneSamples(driver); });
}
