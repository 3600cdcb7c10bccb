// Small components that go with the player's bullets: the sparks of a plain hit, the marks of two
// templates, and the keeper of a group of bullets.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class ParticleEmitter;

/// Plain bullets land a hundred times a second, so all their sparks come from this one object,
/// which jumps from hit to hit.
class HitSparks final : public Component {
public:
    /// Does nothing in a scene without one.
    static void Show(Vector2 position);

    std::vector<Ref<ParticleEmitter>> layers;

    void OnCreate() override { current = this; }

private:
    static inline Ref<HitSparks> current;
};

/// Marks the fire ball that flies with ship 9's shield bomb.
class FireBallParticle final : public Component {};

/// Marks ship 7's aimed side shot.
class BulletNew final : public Component {};

/// The parent of several bullets. With `bull` it switches them on together and goes off with the
/// last of them; without, it is destroyed once it has no children.
class BulletAutoRelease final : public Component {
public:
    bool bull = false;

    void CheckActiveChild();

    void OnEnable() override;
    void OnFrame() override;
};
