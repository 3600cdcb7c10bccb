// What is shown across the middle of a battle for a moment: wave titles, a boss's name, a dropped
// crystal and the tutorial's hand. None of it takes taps, and dialogs cover it.
#pragma once

class GameManager;
class SceneObject;

void BuildAnnouncements(SceneObject& scene, GameManager& manager);
