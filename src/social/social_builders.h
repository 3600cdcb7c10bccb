// The builders of this folder's scenes, popups and templates, which app/catalog.cpp lists by name.
// Each is defined in a layout file beside the rules that it wires.
#pragma once

class SceneObject;

// Scenes
void BuildTournament(SceneObject& scene);
void BuildTournamentLeague(SceneObject& scene);
void BuildTourLeaderBoard(SceneObject& scene);
void BuildGameTournament(SceneObject& scene);

// Templates
void BuildFlags(SceneObject& root);
