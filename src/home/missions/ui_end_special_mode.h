// The result of a special mission, shown on the battle screen. It pays the reward for a win.
#pragma once

#include "engine/scene/component.h"

class UIEndSpecialMode : public Component {
public:
    /// Adds the dialog to a canvas, switched off.
    static UIEndSpecialMode& Build(SceneObject& canvas);

    void ClickHome();
};
