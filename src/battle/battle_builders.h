// The builders of this folder's scenes, popups and templates, which app/catalog.cpp lists by name.
// Each is defined in a layout file beside the rules that it wires.
#pragma once

class SceneObject;

// Scenes
void BuildCampaignScene(SceneObject& scene);
void BuildEndlessScene(SceneObject& scene);
void BuildBossScene(SceneObject& scene);
void BuildEventBattleScene(SceneObject& scene);
void BuildWorldBossScene(SceneObject& scene);
void BuildWorldBossLobby(SceneObject& scene);

// Popups
void BuildDialogPauseAds(SceneObject& root);
void BuildUIPause(SceneObject& root);
void BuildWinPopup(SceneObject& root);

// Templates
void BuildBonus(SceneObject& root);
void BuildBonusMini(SceneObject& root);
void BuildBonusQuest(SceneObject& root);
