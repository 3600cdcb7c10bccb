// A special mission's node on the campaign map.
#pragma once

#include "engine/scene/component.h"

class Button;

class UILevelSpecialItem final : public Component {
public:
    /// The mission, 1 to 10.
    int level = 1;
    /// The campaign level that must have been passed.
    int levelRequire = 0;
    Ref<Button> btnLevel;
    /// For the ship mission and the skin mission.
    Ref<SceneObject> star;
    Ref<SceneObject> star2;

    bool IsOpen() const;
    void ClickLevel();

    void OnFirstFrame() override;
};
