// The world boss's lobby: the boss's health, the player's turns and the reward tiers.
#pragma once

#include "engine/scene/component.h"

class GameManagerBossWord : public Component {
public:
    static inline Ref<GameManagerBossWord> instance;

    /// The list of tiers, which the back key closes.
    Ref<SceneObject> listReward;
};
