// Components that keep one widget fitted to another, such as a speech bubble around its text, and
// a list that scrolls by itself.
#pragma once

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class Widget;

/// Puts its widget below the far corner of `parent`.
class PositionAlign final : public Component {
public:
    bool fromLeft = false;
    float topPadding = 0;
    float rightPadding = 0;
    float leftPadding = 0;
    Ref<Widget> parent;

    void AlignPosition();
};

/// Keeps its widget as large as another, plus padding.
class ContentScaler final : public Component {
public:
    float paddingHeight = 0;
    float paddindWidth = 0;
    Ref<Widget> refRectTransform;
    /// Optional: realigned after every change of size.
    Ref<PositionAlign> positionAlign;

    void OnLateFrame() override;
};

/// Moves its widget slowly upwards, as credits do, and starts again from the top. A touch holds it.
class ScrollRectMovement final : public Component {
public:
    /// In real seconds: since the game began, and since the finger was lifted.
    float startMoveDelay = 5;
    float touchReturnMoveDelay = 2;
    /// Canvas units a game second.
    float autoMoveSpeed = 100;
    float topContentMovementHigh = 2500;

    void OnCreate() override;
    void OnFrame() override;
    void OnPointerDown() override { isInTouch = true; }
    void OnPointerUp() override;

private:
    Vector2 initContentPos;
    float movesFrom = 0;
    bool isInTouch = false;
};
