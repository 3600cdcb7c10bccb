// The base of every component that has a colour: sprites, images, texts, lines, fading groups.
// Tweens and animators reach them all through it.
#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Tintable : public Component {
public:
    Color color = Color::WHITE;

    void SetAlpha(float alpha) { color.a = alpha; }
    /// For those that show a picture; the others ignore it.
    virtual void ShowSprite(std::string_view /*spriteName*/) {}
};
