// Sparks, smoke and flames. An emitter only notes when and where it let particles go; where each
// one is now is worked out while drawing, so particles that nobody looks at cost next to nothing.
// Lengths are world units (also on a canvas) and grow with the object's scale.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

/// Each particle draws its own value from between the two.
struct FloatRange {
    constexpr FloatRange(float both = 0) : min(both), max(both) {}
    constexpr FloatRange(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

struct ParticleLook {
    Sprite sprite;
    bool additive = true;

    /// The length of one pass, in seconds.
    float duration = 1;
    bool loops = false;
    std::vector<ParticleBurst> bursts;
    /// Particles a second throughout the pass.
    float rate = 0;

    FloatRange life = 1;
    /// Particles are born inside a circle of this radius, plus a box of this size.
    float radius = 0;
    Vector2 box;
    /// A negative speed draws particles born on the circle's rim in towards its centre.
    FloatRange speed = 0;
    /// The middle of the fan that they fly out in (0 is the object's up), and its whole angle.
    float direction = 0;
    float spread = 360;
    /// World units a second squared.
    Vector2 gravity;
    /// The rate, per second, at which speed dies away.
    float drag = 0;

    /// The width at birth, and what it has been multiplied by at death.
    FloatRange size = 0.2f;
    float endScale = 1;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    /// The share of the life spent fading in.
    float fadeIn = 0;
    FloatRange angle = 0;
    /// Degrees a second.
    FloatRange spin = 0;
    /// Above 0, the picture's up points along the velocity and it grows by this many seconds' way.
    float stretch = 0;
    /// Particles move with the object instead of staying where they were let go.
    bool localSpace = false;
};

class ParticleEmitter final : public Drawable {
public:
    explicit ParticleEmitter(std::shared_ptr<const ParticleLook> sharedLook);
    explicit ParticleEmitter(ParticleLook ownLook);

    bool playOnEnable = true;
    /// Ignores the time scale.
    bool realTime = false;

    const ParticleLook& Look() const { return *look; }
    void SetLook(std::shared_ptr<const ParticleLook> sharedLook);

    /// These three also reach the emitters on the object's descendants. `Play` starts a new pass;
    /// after `Stop` the particles that are out live on.
    void Play();
    void Stop();
    void Clear();
    /// Lets particles go now, playing or not.
    void Emit(int count);
    bool IsPlaying() const { return playing; }
    /// Playing, or some of its particles may still be out.
    bool IsAlive() const { return playing || !puffs.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void Draw(Painter& painter, const DrawState& state) override;

private:
    /// The particles let go at one moment.
    struct Puff {
        Affine place;
        double time;
        std::uint32_t seed;
        int count;
    };

    void StartPass();
    void Advance(float seconds);

    std::shared_ptr<const ParticleLook> look;
    std::vector<Puff> puffs;
    double clock = 0;
    float passTime = 0;
    float owed = 0;
    bool playing = false;
};
