/*
 * Drives a text field through SDL's own event queue and checks that typing right after a tap loses
 * nothing. The helpers push button and text events, and Frame pumps them into the engine and then
 * steps it once. The events have to be pushed in the order a player would cause them, since
 * PressKey looks at SDL's text input state at the moment it is called.
 */
#include <SDL2/SDL.h>

#include "engine/render/display.h"
#include "engine/ui/canvas_test.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

namespace {

class WindowEventsTest : public CanvasTest {
protected:
    WindowEventsTest() { Display::Open({.title = "test", .size = {360, 640}, .offscreen = true}); }
    ~WindowEventsTest() override { Display::Close(); }

    static void PushButton(Uint32 type, Vector2 pixel) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<int>(pixel.x);
        event.button.y = static_cast<int>(pixel.y);
        SDL_PushEvent(&event);
    }

    /// A key as the window system hands it over: as text only while text input is on.
    static void PressKey(const char* letter) {
        if (!SDL_IsTextInputActive()) {
            return;
        }
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        SDL_strlcpy(event.text.text, letter, sizeof(event.text.text));
        SDL_PushEvent(&event);
    }

    static void Frame() {
        Display::PumpEvents();
        Step();
    }
};

TEST_F(WindowEventsTest, TheFirstKeyTypedRightAfterTappingAFieldReachesIt) {
    SceneObject& box = AddBox(canvas, "field", {}, {300, 80}).Object();
    auto& field = box.Add<TextInput>();
    field.SetParts(Widget::Create(box, "text").Fill().Object().Add<Text>());
    const Vector2 pixel = Screen::CanvasToPixel({});
    PushButton(SDL_MOUSEBUTTONDOWN, pixel);
    PushButton(SDL_MOUSEBUTTONUP, pixel);
    Frame();
    // The player types before the game has stepped through the tap.
    PressKey("B");
    // The letter must survive these frames however late the field takes the focus; a lost B would
    // leave "o" at the end, not "Bo".
    for (int frame = 0; frame < 4; ++frame) {
        Frame();
    }
    PressKey("o");
    Frame();
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(field.GetText(), "Bo");
}

}  // namespace
