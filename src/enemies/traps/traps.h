// Things that act on the ship itself instead of hitting it: a pull toward a point, a web that
// catches it, and a trigger that upsets its controls or its gun.
#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "player/ship/player_debuff.h"

class LineRenderer;

/// Pulls while it is enabled. The ship steers in the same frame, so the player can fight it.
class ZelPullPlayer final : public Component {
public:
    enum class PullType {
        linear,
        /// Stronger from near by.
        additive,
        /// Stronger from far off.
        elastic,
    };

    PullType pullType = PullType::linear;
    /// In units a second, at `standardDistance`.
    float speed = 1;
    float standardDistance = 4;
    float minSpeed = 0.1f;
    float maxSpeed = 12;

    void OnFrame() override;

private:
    float SpeedAt(float distance) const;
};

/// Only one web pulls at a time.
class ZelSpiderWeb final : public Component {
public:
    Ref<ZelPullPlayer> puller;
    /// May be absent: the strands, shown while it pulls.
    Ref<SceneObject> objLink;
    float pullForce = 30;
    float stickDuration = 3;
    /// 0 for a web that the ship cannot tear free of.
    float breakDistance = 4;
    /// It then shrinks away, but stays switched on.
    float lifeTime = 4.6f;

    void StartPulling();
    void StopPulling();
    bool IsPulling() const { return pullingWeb.Get() == this; }

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnOverlapEnter(Collider& other) override;

private:
    Sequence Live();

    static inline Ref<ZelSpiderWeb> pullingWeb;

    Vector2 fullScale;
    Tween scaling;
    float curDur = 0;
};

/// Keeps each line stretched from its own object to the ship.
class ZelSpiderWebLink final : public Component {
public:
    std::vector<Ref<LineRenderer>> lrs;

    void OnFrame() override;
};

class ZelSetPlayerDebuff final : public Component {
public:
    PlayerDebuff debuffType = PlayerDebuff::NONE;
    float duration = 3;

    void OnOverlapEnter(Collider& other) override;
};
