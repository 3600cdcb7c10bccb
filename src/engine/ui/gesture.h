// One touch, from press to release. It decides who the touch belongs to: the control that was
// pressed, until a drag hands it to a scroll view above. Points are in the view.
#pragma once

#include <vector>

#include "engine/ui/hit_test.h"

class ScrollView;

class Gesture {
public:
    void Press(Vector2 point);
    /// Every step while the pointer is held, because things also move under a resting finger.
    void Hold(Vector2 point);
    void Release(Vector2 point);

    /// Turns the scroll view under a point.
    static void Wheel(Vector2 point, float notches);

private:
    using Objects = std::vector<Ref<SceneObject>>;

    void Hover(Objects now);
    void HandOverToScrollView(Vector2 travel);
    void LetGo();

    Vector2 pressPoint;
    Vector2 lastPoint;
    Ref<SceneObject> pressedObject;
    /// The control that has the touch; never a scroll view.
    Ref<Control> control;
    Ref<ScrollView> scrollView;
    bool scrolling = false;
    /// Those that were told of the press, and those that were told that the pointer entered.
    Objects down;
    Objects entered;
};
