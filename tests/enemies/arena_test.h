// The fixture for tests of enemies: a running battle with a ship that holds its fire, and no level.
#pragma once

#include "battle/flow/game_manager.h"
#include "battle/waves/spawn_enemy.h"
#include "core/pools/pool_utils.h"
#include "enemies/basic/enemy.h"
#include "enemies/basic/enemy_fly.h"
#include "enemies/enemies_builders.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"
#include "support/game_test.h"

// Both GameManager and PlayerController are switched off once built: their instances can still be
// used, but no level runs and the ship stays where a test puts it. Since the manager does not run,
// the Playing state is set by hand.
class ArenaTest : public GameTest {
protected:
    static constexpr Vector2 SHIP{0, -5};

    ArenaTest() {
        Scenes::Register("Arena", [](SceneObject& scene) {
            scene.AddChild("GameManager").Add<GameManager>().SetEnabled(false);
            BuildArenaEdges(scene);
            Player::Build(scene).Object().layer = 0;
        });
        Scenes::Load("Arena");
        // A load needs steps to take effect; before them there is no ship to fetch.
        Step(2);
        PlayerController::Instance()->SetEnabled(false);
        Ship().SetPosition(SHIP);
        GameManager::state = GameManager::State::Playing;
        // The counter is static and would carry over from an earlier test.
        SpawnEnemy::count = 0;
    }

    static SceneObject& Ship() { return PlayerController::Instance()->Object(); }

    /// As a spawner does it. The enemy reaches `post` in half a second.
    static Enemy& Spawn(const EnemyObject& row, Vector2 post = {1, 4}) {
        auto& enemy = *PoolUtils::Spawn<Enemy>("EnemyNew", {8, 0});
        // The count must go up by hand for each enemy, as no spawner is there to do it.
        ++SpawnEnemy::count;
        enemy.SetInfo(row.hp, 0, 0, row.delayStartFire, 4, row.isFire, row.isLoop, row.timeLoop,
                      row.isShield, row.timeDelayShield, row.isFrozenAttack, row.typeEnemy, 0);
        enemy.eFly->StartFly({.paths = {{0, 7}, post}, .durationMove = 0.5f}, 0);
        enemy.StartNew(0, 0);
        return enemy;
    }

    template <class T>
    static int Count() {
        return static_cast<int>(Scenes::FindAll<T>().size());
    }
};
