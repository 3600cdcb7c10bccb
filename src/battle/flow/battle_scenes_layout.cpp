/*
 * Assembles the battle scenes. Each mode's builder adds a manager, sets its mode flags and hands
 * it to `BuildBattle`, which adds the camera, backdrop, ship, interface and reward panel.
 * Afterwards some modes add pieces of their own, such as weather, the wave generator or the world
 * bosses, and the manager works with these once its first frame comes.
 */
#include <fmt/format.h>

#include <algorithm>

#include "battle/battle_builders.h"
#include "battle/endless/endless_level_generator.h"
#include "battle/flow/battle_scenes.h"
#include "battle/flow/camera_follow.h"
#include "battle/flow/game_manager.h"
#include "battle/hud/announcements.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/items/item_in_game_play.h"
#include "battle/waves/level_manager.h"
#include "battle/waves/spawn_enemy_bomb.h"
#include "battle/waves/wave_names.h"
#include "core/fitting/screen_fitting.h"
#include "core/inventory/item_manager.h"
#include "enemies/enemies_builders.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "home/screen/event_back_button.h"
#include "kit/backdrop.h"
#include "kit/effects.h"
#include "kit/layers.h"
#include "player/ship/player.h"
#include "rewards/panel/ui_reward_all.h"

namespace {

constexpr int MISSION_BACKDROPS = 3;
constexpr Vector2 ABOVE_SCREEN{0, 8.5f};

/// Goes round a series of backdrops; `number` counts from 1.
std::string NthPlace(std::string_view series, int number, int count) {
    // Numbers below 1 count as 1, which also keeps the remainder from going negative. With three
    // backdrops, 3 gives 3 and 4 gives 1 again.
    return fmt::format("{}{}", series, (std::max(number, 1) - 1) % count + 1);
}

// The first match wins. The special mode is a global switch and not a flag of the manager, so it
// is tested ahead of endless, event and campaign, and only the world boss goes before it.
std::string PlaceOf(const GameManager& manager) {
    if (manager.isBossWorld) {
        // The count passed as the number gives the last of the series, "mission3".
        return NthPlace("mission", MISSION_BACKDROPS, MISSION_BACKDROPS);
    }
    if (ItemManager::isSpecialMode) {
        return NthPlace("mission", ItemManager::levelSpecial, MISSION_BACKDROPS);
    }
    if (manager.endless) {
        return NthPlace("sector", EndlessLevelGenerator::GetSaveMileStone(),
                        Backdrop::SECTOR_COUNT);
    }
    if (manager.isEvent) {
        return NthPlace("sector", GameManager::levelScene, Backdrop::SECTOR_COUNT);
    }
    return Backdrop::PlaceOfLevel(GameManager::levelScene);
}

// The camera and `CameraFollow` share one object, so shaking that object moves the picture.
CameraFollow& AddCamera(SceneObject& scene) {
    SceneObject& object = scene.AddChild("Main Camera");
    object.Add<Camera189>().cameraGameplay = object.Add<Camera>();
    return object.Add<CameraFollow>();
}

SceneObject& AddWeather(SceneObject& scene, std::string_view effect) {
    SceneObject& weather = Effects::Add(scene, effect).Object();
    // One layer above the backdrop. It stays off until `GameManager::LoadSpecialLevel` shows one
    // of the two.
    weather.drawOrder = DrawOrder{DrawLayer::BACKDROP.layer + 1};
    weather.SetActive(false);
    return weather;
}

GameManager& AddManager(SceneObject& scene) {
    return scene.AddChild("GameManager").Add<GameManager>();
}

}  // namespace

void BuildBattle(SceneObject& scene, GameManager& manager, int backKeyType) {
    // Hooks run in this order. The camera resets the time scale before the ship starts, and the
    // interface sees the back key before the router does.
    CameraFollow& camera = AddCamera(scene);
    // The mode flags are read at this point. A flag set after `BuildBattle` would leave the scene
    // with the backdrop of another mode.
    Backdrop::Create(scene, PlaceOf(manager), Backdrop::BATTLE_PACE);
    BuildArenaEdges(scene);
    // The items are built on the ship's own object, so the ship has to come first.
    ItemInGamePlay::Build(Player::Build(scene).Object());
    BuildAnnouncements(scene, manager);
    UIGameplay::Build(scene, manager).mCamera = camera;
    UIRewardAll::Build(scene);
    scene.AddChild("EventBackButton").Add<EventBackButton>().type = backKeyType;
}

void BuildCampaignScene(SceneObject& scene) {
    GameManager& manager = AddManager(scene);
    manager.isCampaign = true;
    BuildBattle(scene, manager, BackType::BATTLE);
    // The special mode is played in this scene too. Both effects must be in place before the
    // manager's first frame, when one of them may be shown.
    manager.fxSpecialMode = AddWeather(scene, "mission_embers");
    manager.fxSpecialSkin = AddWeather(scene, "mission_aurora");
    scene.AddChild("SpawnEnemyBomb", ABOVE_SCREEN).Add<SpawnEnemyBomb>();
}

void BuildEndlessScene(SceneObject& scene) {
    GameManager& manager = AddManager(scene);
    manager.endless = true;
    BuildBattle(scene, manager, BackType::BATTLE);
    // Carries the `LevelManager` that `GameManager::CurrentWave` asks for the wave number.
    SceneObject& waves = scene.AddChild("LevelManager");
    waves.Add<EndlessLevelGenerator>();
    waves.Add<LevelManager>();
}

void BuildBossScene(SceneObject& scene) {
    GameManager& manager = AddManager(scene);
    manager.bossCampaign = true;
    BuildBattle(scene, manager, BackType::BATTLE);
}

void BuildEventBattleScene(SceneObject& scene) {
    GameManager& manager = AddManager(scene);
    manager.isEvent = true;
    BuildBattle(scene, manager, BackType::EVENT_BATTLE);
}

// Builds both bosses in advance. `GameManager::LoadBossWorld` shows the first if the stored boss
// type is 0, otherwise the second.
void BuildWorldBossScene(SceneObject& scene) {
    GameManager& manager = AddManager(scene);
    manager.isBossWorld = true;
    manager.bossWorld = true;
    BuildBattle(scene, manager, BackType::WORLD_BOSS_BATTLE);
    // Both stay off until one is chosen: switching a boss off ends the battle.
    manager.boss1 = Templates::Build(WaveNames::WorldBoss(1), &scene);
    manager.boss2 = Templates::Build(WaveNames::WorldBoss(2), &scene);
}
