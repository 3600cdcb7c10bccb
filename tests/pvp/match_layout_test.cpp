/*
 * Checks which presses the match's display lets through to the field behind it. A counting object
 * is put in the world under a player's row and pressed through it, while a press on the chat
 * button has to stay with the button.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"
#include "support/game_test.h"

namespace {

// Counts the presses that get through to its object.
class Pressed final : public Component {
public:
    int presses = 0;

    void OnPointerDown() override { ++presses; }
};

using MatchLayoutTest = GameTest;

/// Where an object of the heads-up display stands on screen.
Vector2 PixelOf(const char* path) {
    const SceneObject* object = Scenes::Find(path);
    // An EXPECT, since ASSERT cannot be used in a function that returns a value; a missing object
    // reads as pixel zero.
    EXPECT_TRUE(object) << path;
    return object ? Screen::CanvasToPixel(object->Position() * CANVAS_UNITS_PER_WORLD_UNIT)
                  : Vector2{};
}

TEST_F(MatchLayoutTest, ThePlayersRowsLetTheFingerThroughToTheFieldAndTheChatButtonKeepsIt) {
    Run("start\nopen 4PlayerGame\nwait 1");
    for (const char* row : {"UIGameplay/uiObj/players/row0", "UIGameplay/uiObj/players/row3"}) {
        const Vector2 pixel = PixelOf(row);
        SceneObject& beneath = SceneObject::Create("beneath");
        beneath.SetPosition(Camera::ScreenToWorld(pixel));
        beneath.Add<Collider>(Shape::Circle(0.2f));
        Pressed& pressed = beneath.Add<Pressed>();
        Input::InjectPress(pixel);
        Step();
        EXPECT_FALSE(Input::IsPointerOverWidget()) << row;
        EXPECT_EQ(pressed.presses, 1) << row;
        Input::InjectRelease();
        Step();
        // Gone at once, so that the next row is tested with one object beneath it.
        beneath.DestroyNow();
    }

    Input::InjectPress(PixelOf("UIGameplay/InGameChat/controlButton"));
    Step();
    EXPECT_TRUE(Input::IsPointerOverControl());
    Input::InjectRelease();
    Step();
}

}  // namespace
