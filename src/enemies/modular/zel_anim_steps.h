// Small scripted moves that a boss's clips start: a gun that slides as it fires, a group that
// plays such steps in turn, and a tremble.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

class VornBaseShot;
class ZelAnimEvent;

class ZelAnimBase : public Component {
public:
    Ref<ZelAnimEvent> owner;
    bool loop = false;
    /// What it moves; its own object when absent.
    Ref<SceneObject> target;

    virtual void Play() {}
    /// Without `kill`, the pass under way runs to its end.
    virtual void Stop(bool /*kill*/) {}

    void OnCreate() override;
};

class ZelAnimFire final : public ZelAnimBase {
public:
    /// Local positions.
    Vector2 from{0, 0};
    Vector2 to{0, 0};
    float duration = 1;
    /// May be absent; slides alongside.
    Ref<SceneObject> targetSub;
    Vector2 fromSub{0, 0};
    Vector2 toSub{0, 0};
    float shotDelayMult = 1;
    /// Fired as the slide starts: this one, or else the one at the path.
    Ref<VornBaseShot> shot;
    std::string shotPath;

    void Play() override;
    void Stop(bool kill) override;

private:
    Tween twn;
    Tween twnSub;
    bool isPlaying = false;
};

struct ZelAnimInfo {
    Ref<ZelAnimBase> anim;
    /// From its start to the next one's.
    float afterDelay = 0;
};

class ZelAnimGroup final : public Component {
public:
    Ref<ZelAnimEvent> owner;
    float shotDelayMult = 1;
    bool loop = false;
    /// Playing also stops the steps of the last run.
    bool stopOnPlay = false;
    std::vector<ZelAnimInfo> anims;

    void Play();
    void Stop();

private:
    Sequence PlayInTurn();
};

/// Jitters its target up and down while it is on. A target has one shaker at a time.
class ZelAnimShake final : public Component {
public:
    Ref<SceneObject> target;
    /// Seconds between moves.
    float gap = 0.02f;
    /// The target's local place of rest.
    Vector2 oriPos{0, 0};
    float distance = 0.05f;

    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence Shake();

    static inline std::vector<Ref<SceneObject>> targets;

    SequenceHandle shaking;
    bool holdsTarget = false;
    bool isUp = false;
};
