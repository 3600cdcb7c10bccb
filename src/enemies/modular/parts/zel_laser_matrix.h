// A grid of lasers that fire in a set order, each after a warning line of its own.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class AudioSource;
class Collider;

class ZelLaserMatrixBeam final : public Component {
public:
    /// May be absent.
    Ref<AudioSource> asCharge;
    Ref<AudioSource> asBeam;
    /// The warning line.
    Ref<SceneObject> laser;
    /// The beam itself, and the glare at its root.
    Ref<SceneObject> ray;
    Ref<SceneObject> muzzle;
    float chargeTime = 0.5f;
    float lifeTime = 1;

    void Play();
    void Stop();

private:
    Sequence ChargeAndFire();
    void Show(bool warning, bool beam);
};

struct ZelLaserMatrixSeq {
    /// These fire together.
    std::vector<Ref<ZelLaserMatrixBeam>> beams;
    float delayAfter = 0;
};

class ZelLaserMatrix final : public Component {
public:
    /// These four are handed to every beam under it; the sounds only when it has them.
    Ref<AudioSource> asCharge;
    Ref<AudioSource> asBeam;
    float chargeTime = 0.5f;
    float lifeTime = 1;
    std::vector<ZelLaserMatrixSeq> sequences;
    bool playOnAwake = true;

    /// Runs through the entries once.
    void Play();
    void Stop();

    void OnCreate() override;
    void OnEnable() override;

private:
    Sequence PlayEntries();
};

/// Keeps a box stretched from its object to a target.
class ZelBoxCol2DLine final : public Component {
public:
    /// Its object's own when absent.
    Ref<Collider> box;
    Ref<SceneObject> target;
    float width = 0.5f;

    void UpdateLine();

    void OnFirstFrame() override;
    void OnFrame() override { UpdateLine(); }
};
