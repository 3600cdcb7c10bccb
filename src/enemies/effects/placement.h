// Small components that turn or place their object: a spinner, a lock that keeps it upright, and a
// widget that follows something in the world.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class ZelSpin final : public Component {
public:
    /// Degrees a second of game time.
    float speed;

    explicit ZelSpin(float degreesPerSecond = 1) : speed(degreesPerSecond) {}

    void OnFrame() override;
};

class ZelKeepRotation final : public Component {
public:
    void OnFirstFrame() override { OnLateFrame(); }
    void OnLateFrame() override;
};

class ZelStickGUItoWorld final : public Component {
public:
    Ref<SceneObject> targetWorldObject;
    Vector2 offset;

    void OnFrame() override;
};
