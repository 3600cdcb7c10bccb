// Small things that can stand in a menu's world: a flag, a drifting feather, and a control hint.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class SpriteRenderer;
class Text;

/// Shows one of the first 31 of its flags, at random.
class WorldCupFlag final : public Component {
public:
    std::vector<Sprite> flag;
    Ref<SpriteRenderer> spriteFlag;

    void OnFirstFrame() override;
};

/// Wanders from side to side, mostly sinking, and rocks as it goes.
class ChickenHair final : public Component {
public:
    void OnFirstFrame() override;

private:
    void AutoMove();
    void EndMove();
    void EndRot();

    float time = 0;
    // The previous, current and next direction: 1 is right and 0 left.
    int x = 0;
    int x1 = 0;
    int x2 = 0;
};

/// Dims a control that only matters in touch mode while the ship is steered by dragging.
class CheckingTouch final : public Component {
public:
    Ref<Text> title;
    Ref<Text> content;
    Ref<Collider> boxButton;
    Ref<SpriteRenderer> clButton;

    void UpdateColor();

    void OnFirstFrame() override;
    void OnFrame() override { UpdateColor(); }

private:
    /// Whether it is shown as usable.
    bool check = false;
};
