// Times four ways of moving its own object a million times, and logs each.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

class Text;

class TestTransformSpeed final : public Component {
public:
    static constexpr int iterations = 1000000;

    /// Where the four times are shown as well; may be absent.
    Ref<Text> txtResults;

    void OnFirstFrame() override;

private:
    SceneObject& Transform() const { return *own; }

    Ref<SceneObject> own;
};
