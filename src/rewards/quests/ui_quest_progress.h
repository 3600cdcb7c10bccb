// The battle screen's counter of items collected toward the weekly quest.
#pragma once

#include "engine/scene/component.h"

class UIQuestProgress : public Component {
public:
    /// Adds the counter, for the caller to place.
    static UIQuestProgress& Build(SceneObject& parent);

    void UpdateText();
};
