// Turns a pattern bullet off the side walls. It looks ahead with a ray, and mirrors the bullet's
// heading about the wall's right axis once it gets there.
#pragma once

#include <string>

#include "engine/physics/physics.h"
#include "kit/layers.h"

class ZelBouncingBullet final : public Component {
public:
    /// Empty lets it bounce off anything on `layer`.
    std::string nameFilter{Tag::WALL};
    LayerMask layer = MaskOf(HitLayer::EDGE);
    float bounceDistance = 0.1f;
    float rayLength = 1;
    float bounceCooldown = 0.1f;

    void Init();

    void OnEnable() override { Init(); }
    void OnFrame() override;

private:
    void CastRay();
    void CheckBounce();
    void Bounce(Vector2 direction);

    float curBounceCooldown = -1;
    float lastDistance = 0;
    /// The origin stands for none.
    Vector2 lastHitPoint;
    Vector2 lastResult;
};
