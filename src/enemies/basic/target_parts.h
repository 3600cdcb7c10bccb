// The pieces that the templates of enemies, stones and mini bosses are put together from.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

class HitFlash;

/// Makes the object something that the player's shots hit and that hurts the ship.
void MakeTarget(SceneObject& object);
SpriteRenderer& AddPicture(SceneObject& parent, std::string_view name, Sprite sprite,
                           Vector2 position = {});
HitFlash& AddHitFlash(SceneObject& target, std::initializer_list<Ref<SpriteRenderer>> sprites);
/// A running particle effect that is switched off until it is needed.
SceneObject& AddHiddenEffect(SceneObject& parent, std::string_view effect, Vector2 position = {});

/// Goes through the values at even intervals over `seconds`.
AnimationTrack EvenKeys(std::string path, Animated property, float seconds,
                        std::initializer_list<float> values);
AnimationTransition When(std::string from, std::string to, std::string parameter, int value);
