#include "engine/scene/scene_object.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"

// PENDING
Player& Player::Build(SceneObject& scene) {
    SceneObject& ship = scene.AddChild("Character");
    ship.tag = "Player";
    Player& player = ship.Add<Player>();
    player.playerCtrl = ship.Add<PlayerController>();
    return player;
}
