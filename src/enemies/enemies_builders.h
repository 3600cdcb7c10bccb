// The builders of this folder's scenes, popups and templates, which app/catalog.cpp lists by name.
// Each is defined in a layout file beside the rules that it wires.
#pragma once

class SceneObject;

// Scenes
/// Adds the catcher below the screen and the walls beside it to a battle scene.
void BuildArenaEdges(SceneObject& scene);

// Popups

// Templates
void BuildEnemyNew(SceneObject& root);
void BuildEnemyBomb(SceneObject& root);
void BuildEnemyGunner(SceneObject& root);
void BuildEnemyFlier(SceneObject& root);
void BuildBullEnemy(SceneObject& root);
void BuildEgg(SceneObject& root);
void BuildHatchling(SceneObject& root);
void BuildCreature(SceneObject& root);
void BuildRock(SceneObject& root);
void BuildStoneSpecial(SceneObject& root);
void BuildStoneBullet(SceneObject& root);
void BuildMiniBossMama(SceneObject& root);
void BuildMiniBossShit(SceneObject& root);
void BuildMiniBossStone(SceneObject& root);
void BuildMiniBossTwin(SceneObject& root);
void BuildSpiderWeb(SceneObject& root);
void BuildWebTrap(SceneObject& root);
void BuildGravityWell(SceneObject& root);
void BuildJamField(SceneObject& root);
void BuildConfusionField(SceneObject& root);
void BuildEnemyMuzzleFlash(SceneObject& root);
/// What modular bosses launch, and the fire on their wrecked parts.
void BuildBossEscort(SceneObject& root);
void BuildBossHealer(SceneObject& root);
void BuildBossBurning(SceneObject& root);
/// The explosions and hit effects, which differ only in their look.
void RegisterEnemyEffects();
