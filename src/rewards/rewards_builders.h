// The builders of this folder's scenes, popups and templates, which app/catalog.cpp lists by name.
// Each is defined in a layout file beside the rules that it wires.
#pragma once

class SceneObject;

// Scenes
void BuildAchivement(SceneObject& scene);
void BuildDailyTask(SceneObject& scene);
void BuildEvent(SceneObject& scene);
void BuildGift(SceneObject& scene);
void BuildShipWheel(SceneObject& scene);

// Popups
void BuildSpinController(SceneObject& root);
void BuildUIDailyGift(SceneObject& root);
void BuildUIDailyGiftNew(SceneObject& root);
void BuildUIDialogGiftCode(SceneObject& root);
void BuildUIFirstOpenGiftCode(SceneObject& root);
