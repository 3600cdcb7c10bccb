// A falling egg. Bullets break it, for its points, and it then hatches.
#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class SpriteRenderer;

class EggController final : public Component {
public:
    /// The template of what hatches.
    std::string chicken;
    float speed = 0;
    float hp = 0;
    int point = 0;
    /// May be absent. It shows `crackedShell` from the first hit on.
    Ref<SpriteRenderer> shell;
    Sprite crackedShell;

    void OnFrame() override;
    void OnOverlapEnter(Collider& other) override;

private:
    void Hatch();

    bool isBroken = false;
};
