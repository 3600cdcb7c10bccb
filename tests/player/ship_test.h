// The fixture for tests of the ship: its rig alone in an empty battle that never ends by itself.
#pragma once

#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "kit/layers.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"
#include "support/game_test.h"

class ShipTest : public GameTest {
protected:
    ShipTest() { battle.SetEnabled(false); }

    /// Brings ship 1 to 10 through its first frame. Its gun is frozen, so only `Fire` shoots.
    void Launch(int ship, int level = 0) {
        ItemManager::startShip = ship - 1;
        Hangar::LIMIT[ship].Set(3);
        player = Player::Build(scene);
        controller = player->playerCtrl;
        controller->isFrozen = true;
        scene.SetActive(true);
        Step();
        controller->DownBull(level);
    }

    SceneObject& AddHostile(Vector2 position, int layer, float radius = 0.2f) {
        SceneObject& hostile = scene.AddChild("hostile", position);
        hostile.tag = Tag::HOSTILE;
        hostile.layer = layer;
        hostile.Add<Collider>(Shape::Circle(radius));
        return hostile;
    }

    void Hit() {
        SceneObject& shot = AddHostile(player->Object().Position(), HitLayer::ENEMY_SHOT);
        Step();
        shot.DestroyNow();
    }

    static std::vector<BulletController*> Bullets() { return Scenes::FindAll<BulletController>(); }

    SceneObject& scene = SceneObject::Create("battle").AddInactiveChild("scene");
    GameManager& battle = scene.AddChild("manager").Add<GameManager>();
    Ref<Player> player;
    Ref<PlayerController> controller;
};
