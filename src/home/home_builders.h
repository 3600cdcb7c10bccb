// The builders of this folder's scenes, popups and templates, which app/catalog.cpp lists by name.
// Each is defined in a layout file beside the rules that it wires.
#pragma once

#include <vector>

class SceneObject;
class Sprite;

// Scenes
void BuildHome(SceneObject& scene);
/// A sprite of each page that Home's first frame draws, so that they can be warmed before it loads.
std::vector<Sprite> HomeSprites();
void BuildChoseLevel(SceneObject& scene);
void BuildUpgrade(SceneObject& scene);

// Popups
void BuildUIChooseSpaceship(SceneObject& root);
void BuildUICustomItem(SceneObject& root);
void BuildUIDialogBuyItem(SceneObject& root);
void BuildUIHelpBoss(SceneObject& root);
void BuildUILevelSpecial(SceneObject& root);
void BuildUIService(SceneObject& root);
void BuildUISetting(SceneObject& root);

// Templates
