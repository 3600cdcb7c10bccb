// Particle effects by name. An effect is a list of layers (a flash, sparks, smoke) in one of the
// files of data/effects/; each layer's fields are those of `ParticleLook`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/json_fwd.h"
#include "engine/render/particle_emitter.h"

namespace Effects {

/// Adds a child of that name which plays whenever it is switched on. The answer is its first
/// layer, whose `Play`, `Stop` and `Clear` reach the others. Throws for an unknown name.
ParticleEmitter& Add(SceneObject& parent, std::string_view name, Vector2 position = {});
/// How long one pass lasts, until its last particle has died.
float Seconds(std::string_view name);
std::vector<std::string> Names();

/// Throws, naming the field, for anything that is unknown or malformed.
ParticleLook ReadLook(const Json& layer);

}  // namespace Effects
