// The fittings that all bosses share: lights, beams, health bars and the show at their death.
#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

class AudioSource;
class SceneObject;
class ZelProgressBar;
struct BossBuild;

namespace BossLayout {

/// Three children, all switched off, that point down from their parent.
struct Beam {
    SceneObject& warning;
    SceneObject& ray;
    SceneObject& glare;
};

void AddLight(SceneObject& part, Vector2 position, float size, Color color, int order);
void AddEngine(SceneObject& part, Vector2 position, float size);
/// The gathering glow that warns of a shot; switched off.
SceneObject& AddCharge(SceneObject& muzzle, Color color);
/// The ray comes without a shape.
Beam AddBeam(SceneObject& parent, float length, float width);
AudioSource& AddSound(SceneObject& parent, std::string_view clip, bool playOnEnable = false);
/// Makes the object's shapes fatal to the ship, though no bullet meets them.
void MakeHazard(SceneObject& object);

ZelProgressBar& AddModuleBar(SceneObject& module, float offsetY);
/// Answers the object that the boss scales with its health.
SceneObject& AddHealthBar(SceneObject& container);
/// Both switched off.
SceneObject& AddPhaseBurst(SceneObject& rig);
SceneObject& AddWreck(BossBuild& boss);
SceneObject& AddShard(BossBuild& boss, int number);

}  // namespace BossLayout
