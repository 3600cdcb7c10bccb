// The builders of this folder's templates, which app/catalog.cpp lists by name. Each is defined in
// a layout file beside the rules that it wires.
#pragma once

class SceneObject;

// Bullets
void BuildBullPlayer(SceneObject& root);
void BuildBullPlayerNew2(SceneObject& root);
void BuildRocket(SceneObject& root);
void BuildRocketMiniShip(SceneObject& root);
void BuildFireball(SceneObject& root);
void BuildEffHitBull10(SceneObject& root);
void BuildEffHitShield(SceneObject& root);

// What happens to the ship
void BuildShipExplosion(SceneObject& root);
void BuildShipTakeBonus(SceneObject& root);
void BuildDebuffDisoriented(SceneObject& root);
void BuildDebuffJammed(SceneObject& root);
void BuildScreenBlind(SceneObject& root);
void BuildScreenFrozen(SceneObject& root);
void BuildScreenSlowed(SceneObject& root);
