// The result dialogs of each kind of battle, over the dark background and the effects that they
// share.
#pragma once

class GameManager;
class SceneObject;
class UIGameplay;

/// Adds those of the manager's kind of battle, switched off, and wires the screen to them.
void AddResults(SceneObject& canvas, UIGameplay& screen, const GameManager& manager);
