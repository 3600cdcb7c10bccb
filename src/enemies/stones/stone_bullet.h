// A rock that a mini boss throws (the pool's "StoneBullet"). It hangs where it was thrown, soaking
// up the player's bullets, and then glides to a random point below the screen.
#pragma once

#include <optional>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class StoneBullet final : public Component {
public:
    void StartMove(Vector2 pos);

    void OnEnable() override;
    void OnFrame() override;
    void OnOverlapEnter(Collider& other) override;

private:
    float timeWait = 0;
    /// Set once it is falling.
    std::optional<Vector2> target;
};
