// The builders of this folder's scenes, popups and templates, which app/catalog.cpp lists by name.
// Each is defined in a layout file beside the rules that it wires.
#pragma once

class SceneObject;

// Scenes
void BuildTournament(SceneObject& scene);
void BuildTournamentLeague(SceneObject& scene);
void BuildTourLeaderBoard(SceneObject& scene);
void BuildGameTournament(SceneObject& scene);
void BuildLeaderBoard(SceneObject& scene);

// Popups
void BuildUiLeadeboardEndLess(SceneObject& root);
void BuildUIInputName(SceneObject& root);
void BuildPopupLoginFB(SceneObject& root);
void BuildUILoginFBReward(SceneObject& root);
void BuildUiInviteFr(SceneObject& root);
void BuildUIProfileFriend(SceneObject& root);
void BuildUIEndlessBoard(SceneObject& root);

// Pieces of other scenes
/// The friends panel of the campaign map.
void BuildGroupFriendsView(SceneObject& canvas);

// Templates
void BuildFlags(SceneObject& root);
