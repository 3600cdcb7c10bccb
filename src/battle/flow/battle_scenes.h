// The one builder behind every battle scene, for the modes that bring a manager of their own.
#pragma once

class GameManager;
class SceneObject;

/// Adds everything else that a battle needs. The manager must be the first thing in the scene, so
/// that it is created and has its first frame before the rest, and its mode flags must be set.
void BuildBattle(SceneObject& scene, GameManager& manager, int backKeyType);
