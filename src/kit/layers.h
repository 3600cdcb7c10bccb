// What is drawn over what, which shapes can touch, and the tags that they are told apart by.
#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

/// From the back to the front. Enemy fire lies over everything else in the world, so that danger
/// always reads first.
namespace DrawLayer {
inline constexpr DrawOrder BACKDROP{-100};
inline constexpr DrawOrder PLAYER_SHOTS{-10};
inline constexpr DrawOrder ENEMIES{0};
inline constexpr DrawOrder PICKUPS{10};
inline constexpr DrawOrder PLAYER{20};
inline constexpr DrawOrder EFFECTS{30};
inline constexpr DrawOrder ENEMY_SHOTS{40};
/// Blindness, frost and flashes: over the battle, under its interface.
inline constexpr DrawOrder SCREEN_EFFECTS{50};
/// A canvas's own layer.
inline constexpr DrawOrder INTERFACE{100};
inline constexpr DrawOrder POPUPS{200};
inline constexpr DrawOrder REWARDS{300};
inline constexpr DrawOrder VIDEO{400};
inline constexpr DrawOrder LOADING{500};
}  // namespace DrawLayer

/// Values for `SceneObject::layer`. `LetLayersMeet` has the table of which ones touch.
namespace HitLayer {
/// Touches nothing; for shapes that only take taps.
inline constexpr int NONE = 0;
inline constexpr int PLAYER = 1;
inline constexpr int PLAYER_SHOT = 2;
/// The few player shots that also stop enemy fire.
inline constexpr int INTERCEPTOR = 3;
/// Shields, protective balls, wings and blasts: the player's side, against bodies and fire alike.
inline constexpr int GUARD = 4;
/// Enemy, stone and boss bodies: what lasers and homing shots look for.
inline constexpr int ENEMY = 5;
inline constexpr int ENEMY_SHOT = 6;
/// Hostile things that any player shot can hit but that draw no aim: thrown rocks, shields.
inline constexpr int OBSTACLE = 7;
inline constexpr int PICKUP = 8;
/// The catcher below the screen and the walls beside it.
inline constexpr int EDGE = 9;
/// Traps and debuff zones, which only the ship sets off.
inline constexpr int TRAP = 10;
}  // namespace HitLayer

namespace Tag {
inline constexpr std::string_view PLAYER = "Player";
inline constexpr std::string_view PLAYER_BULLET = "bull";
/// Whatever hurts the ship: enemy bullets, and enemy, stone and boss bodies too.
inline constexpr std::string_view HOSTILE = "Ebull";
inline constexpr std::string_view SHIELD = "shield";
inline constexpr std::string_view PROTECTIVE_BALL = "protect10";
inline constexpr std::string_view DESTROY_ALL = "destroyall";
inline constexpr std::string_view ENEMY_DESTROY_ALL = "enemydestroyall";
inline constexpr std::string_view ENEMY_SHIELD = "ShieldEnemy";
inline constexpr std::string_view CATCHER = "flore";
inline constexpr std::string_view WALL = "BoxReflect";
}  // namespace Tag

/// Tells the engine which hit layers touch. Called once at start-up.
void LetLayersMeet();
