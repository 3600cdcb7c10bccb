// The one-time chest of each boss in the boss chooser.
#pragma once

#include "engine/scene/component.h"

class UIRewardBoss : public Component {
public:
    /// Adds the chest, for the caller to place.
    static UIRewardBoss& Build(SceneObject& parent);

    /// Shows a chest that has not been claimed, given the boss's stars.
    void CheckRewardBoss(int indexBoss, int starBoss);
};
