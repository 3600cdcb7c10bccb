// The builders of this folder's scenes, popups and templates, which app/catalog.cpp lists by name.
// Each is defined in a layout file beside the rules that it wires.
#pragma once

class SceneObject;

// Scenes
void BuildHome(SceneObject& scene);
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
