// The fixture for tests of widgets: a canvas, ways to put things on it, and a finger. Points are
// canvas units.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return Distance(arg, Vector2(x, y)) < 0.01f;
}

class CanvasTest : public EngineTest {
protected:
    static Widget& AddBox(SceneObject& parent, std::string_view name, Vector2 at, Vector2 size) {
        return Widget::Create(parent, name).Place(Anchor::CENTRE, at, size);
    }

    /// Its clicks are noted in `heard`.
    Button& AddButton(SceneObject& parent, const std::string& name, Vector2 at = {},
                      Vector2 size = {100, 100}) {
        Button& button = AddBox(parent, name, at, size).Object().Add<Button>();
        button.onClick.Add(button, [this, name] { heard += name + " "; });
        return button;
    }

    Image& AddOverlay() { return Widget::Create(canvas, "overlay").Fill().Object().Add<Image>(); }

    static void Press(Vector2 point) {
        Input::InjectPress(Screen::CanvasToPixel(point));
        Step();
    }

    static void Move(Vector2 point) {
        Input::InjectMove(Screen::CanvasToPixel(point));
        Step();
    }

    static void Release() {
        Input::InjectRelease();
        Step();
    }

    /// Answers what was heard since the last tap.
    std::string Tap(Vector2 point = {}) {
        Press(point);
        Release();
        return std::exchange(heard, "");
    }

    SceneObject& canvas = Canvas::Create(Scenes::Top(), "canvas");
    std::string heard;
};
