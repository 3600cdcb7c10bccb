// Small components that tie one object to another, or put an effect back to its beginning when
// its object is switched on. Bosses are wired with them, but they work on anything.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class Animator;
class ParticleEmitter;
class TrailRenderer;

/// Switches its target on and off, and destroys it, along with itself.
class ZelAttachExistance final : public Component {
public:
    Ref<SceneObject> target;
    bool enable = true;
    bool disable = true;
    bool destroy = true;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// Makes one object follow another, after everything else has moved.
class ZelAttachTransform final : public Component {
public:
    Ref<SceneObject> target;
    /// The follower; its own object when absent.
    Ref<SceneObject> attacher;
    /// The share of the gap closed in a second; 0 copies at once.
    float lerpSpeedPos = 0;
    float lerpSpeedRot = 0;
    float lerpSpeedScale = 0;
    Vector2 offsetPos{0, 0};
    // What is followed.
    bool position = false;
    bool rotation = false;
    bool scale = false;

    void OnLateFrame() override;

private:
    void SyncPos(float speed);
    void SyncRot(float speed);
    void SyncScale(float speed);
};

/// For setting a boss up by hand: makes its target the mirror image of its own object.
class ZelAttachWingInvert final : public Component {
public:
    Ref<SceneObject> target;

    void Refresh();
};

class ZelAutoClearTrail final : public Component {
public:
    Ref<TrailRenderer> tr;

    void OnEnable() override;
};

class ZelAutoPlayParticle final : public Component {
public:
    Ref<ParticleEmitter> ps;

    void OnEnable() override;
    void OnDisable() override;
};

/// Sets an animator going, with "state" at 1.
class StartAnimBoss final : public Component {
public:
    Ref<Animator> mAnimatior;

    void OnEnable() override;
};
