// The dot on the home screen's spin button: lit while the free turn is ready or a chest can be
// opened.
#pragma once

#include "engine/scene/component.h"

class TimeDelaySpin final : public Component {
public:
    Ref<SceneObject> noti;

    void OnFrame() override;
};
