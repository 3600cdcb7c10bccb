// The builders of this folder's scenes and popups, which app/catalog.cpp lists by name.
#pragma once

class SceneObject;

// Scenes
void BuildEndLessChose(SceneObject& scene);
void BuildFindMatchMulti(SceneObject& scene);
void BuildRoomPvP(SceneObject& scene);
void BuildRoomArena(SceneObject& scene);
void BuildMultiPlayerGame(SceneObject& scene);
void BuildFourPlayerGame(SceneObject& scene);
void BuildPvPRanking(SceneObject& scene);
void BuildArenaHome(SceneObject& scene);
void BuildArenaLeaderBoard(SceneObject& scene);

// Popups
void BuildUIQuickPlay1vs1(SceneObject& root);
void BuildUIQuickPlay1vs3(SceneObject& root);
void BuildUIDialogJoin(SceneObject& root);
void BuildPanelCPInfo(SceneObject& root);
void BuildArenaRewardPopup(SceneObject& root);

/// Makes the match service reach the game's own server.
void ConnectMatchService();
