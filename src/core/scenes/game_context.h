// Two facts about the current run that outlive any scene. No scene places this component: a placed
// one would die with its scene.
#pragma once

#include "core/singletons/singleton.h"

class GameContext final : public TSingleton<GameContext> {
public:
    /// Decided at start-up: the tutorial battle is due.
    bool isTutorial = false;
    /// When the last bonus ship was dropped, by `Time::RealNow`.
    float lastSpawShipTime = 0;
};
