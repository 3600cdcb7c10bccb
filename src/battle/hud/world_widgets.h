// Two small companions of the buttons in the world: the close button of the leaderboards' sliding
// player card, and the label of a control setting.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class SpriteRenderer;
class Text;

/// A child of the card. Whoever slides the card in fills these fields.
class ButonClose final : public Component {
public:
    Ref<Text> name;
    Ref<Text> star;
    Ref<Text> Endlesss;
    Ref<Text> Level;
    Ref<Text> limit;
    Ref<Text> power;
    Ref<Text> Combat;
    Ref<SpriteRenderer> avatar;
    Ref<SpriteRenderer> spaceship;
    std::vector<Sprite> listspace;
    /// The player's ship, in `listspace`.
    int space = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPointerDown() override;

private:
    /// Where the card rests.
    Vector2 currenttramform{0, 0};
};

class UpdateTextValue final : public Component {
public:
    Ref<Text> mesh;
    /// Shows the control mode rather than the ship's position.
    bool isDrag = false;

    void UpdateText();

    void OnFirstFrame() override { UpdateText(); }
};
