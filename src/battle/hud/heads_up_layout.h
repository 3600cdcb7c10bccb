// The few figures that stay on screen during a battle. They keep to the top edge and take no taps,
// so the ship can be steered from anywhere.
#pragma once

class GameManager;
class SceneObject;
class UIGameplay;

/// Adds those that the manager's kind of battle has, and wires the screen and the manager to them.
void AddHeadsUpDisplay(SceneObject& canvas, UIGameplay& screen, GameManager& manager);
