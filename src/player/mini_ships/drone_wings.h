// Mini ship 7's wings: they sweep to and fro above the ship for a while, stopping enemy fire, and
// then fold away.
#pragma once

#include "engine/scene/component.h"

class Animator;

class DroneWings final : public Component {
public:
    static constexpr float FOLD_SECONDS = 1.2f;

    Ref<Collider> box;
    Ref<Animator> anim;

    /// Shows the wings at a random place for that many seconds, rounded up.
    void SetInfo(float time);

    void OnFrame() override;

private:
    Sequence HideWings();

    float timeCooldown = 0;
    /// To the next whole second.
    float sec = 1;
    bool firstMove = false;
};
