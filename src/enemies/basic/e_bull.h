// An enemy bullet's ways out of play: the ship, its shield, a clearing blast or the catcher below
// the screen. With a speed it is the plain bullet (the pool's "BullEnemy") and falls by itself;
// without one it rides on a pattern's bullet.
#pragma once

#include "engine/scene/component.h"

class EBull final : public Component {
public:
    float speed = 0;
    /// Seconds that it lingers after touching the catcher.
    float floorDestroyDelay = 0;

    /// Takes it out of play.
    void HitFlore();

    void OnFrame() override;
    void OnOverlapEnter(Collider& other) override;

private:
    Sequence Linger();
    void Intercept(const SceneObject& playerBullet);
    void Fizzle();
};
