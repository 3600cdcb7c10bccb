// The builders of this folder's scenes, popups and templates, which app/catalog.cpp lists by name.
// Each is defined in a layout file beside the rules that it wires.
#pragma once

class SceneObject;

// Scenes
/// Adds the catcher below the screen and the walls beside it to a battle scene.
void BuildArenaEdges(SceneObject& scene);

// Popups

// Templates
// What modular bosses launch, and the fire on their wrecked parts.
void BuildBossEscort(SceneObject& root);
void BuildBossHealer(SceneObject& root);
void BuildBossBurning(SceneObject& root);
