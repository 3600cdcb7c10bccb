// Components that give a pooled object a limited life. Their timers start anew on every spawn, and
// an object that is returned early is not returned a second time.
#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

/// Returns its object to the pool `time` game seconds after each spawn.
class EffectRelease final : public Component {
public:
    /// Read once, when the component is created.
    float time;

    explicit EffectRelease(float seconds = 1) : time(seconds) {}

    void OnCreate() override { waitHide = time; }
    void OnEnable() override;

private:
    float waitHide = 0;
};

/// Lasts three seconds, mirrored when it appears in the right half of the play area.
class BlackHole final : public Component {
public:
    Ref<SceneObject> trap;

    void OnEnable() override;
};

/// Switches its object off `lifeTime` game seconds after it was switched on.
class AutoDisable final : public Component {
public:
    static constexpr float NEVER = -1;

    float lifeTime;

    explicit AutoDisable(float seconds = NEVER) : lifeTime(seconds) {}

    /// Also restarts the countdown.
    void SetLifeTime(float seconds);

    void OnEnable() override { currentLifeTime = lifeTime; }
    void OnDisable() override { currentLifeTime = NEVER; }
    void OnFrame() override;

private:
    float currentLifeTime = NEVER;
};

/// A critical-hit number that floats up and returns to the pool. Its object carries the text.
class CritTxt final : public Component {
public:
    void SetText(std::string_view txt);
    void EndShow();
};
