/*
 * Drives toggles, a slider, a dropdown and a text input with injected taps and keys on the shared
 * canvas. Listeners append to `heard`, which each tap hands back and clears, so an expected string
 * covers what happened since the last tap.
 */
#include "engine/ui/canvas_test.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"

namespace {

using ControlsTest = CanvasTest;

TEST_F(ControlsTest, OneToggleOfAGroupStaysOn) {
    auto& group = canvas.Add<ToggleGroup>();
    for (const std::string name : {"a", "b"}) {
        auto& toggle =
            AddBox(canvas, name, {name == "a" ? 0 : 200, 0}, {99, 99}).Object().Add<Toggle>();
        toggle.SetOn(true);
        toggle.SetGroup(&group);
        // Added after SetGroup: b is switched off on joining a group where a is already on, and
        // the first tap's string would otherwise include that change.
        toggle.onValueChanged.Add(toggle,
                                  [this, name](bool on) { heard += name + (on ? "+" : "-"); });
    }
    EXPECT_EQ(Tap({200, 0}), "a-b+");
    EXPECT_EQ(Tap({200, 0}), "");
    group.allowsNone = true;
    EXPECT_EQ(Tap({200, 0}), "b-");
}

TEST_F(ControlsTest, ASliderFollowsTheFingerBeyondItsEnds) {
    auto& slider = AddBox(canvas, "slider", {100, 0}, {200, 40}).Object().Add<Slider>();
    slider.wholeNumbers = true;
    slider.SetRange(10, 20);
    Press({62, 0});
    // The box runs from 0 to 200, so 62 is 31% along: 10 + 3.1, rounded to 13.
    EXPECT_EQ(slider.Value(), 13);
    Move({340, 300});
    EXPECT_EQ(slider.Value(), 20);
}

TEST_F(ControlsTest, ADropdownsListLiesOverEverythingAndTakesTheBackKey) {
    auto& dropdown = AddBox(canvas, "dropdown", {}, {200, 80}).Object().Add<Dropdown>();
    dropdown.SetOptions({"one", "two", "three"});
    AddButton(canvas, "beneath", {0, -160});
    Tap();
    // The button was added after the dropdown, yet the open list takes this tap and picks index 1.
    EXPECT_EQ(Tap({0, -160}), "");
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_FALSE(dropdown.IsOpen());

    Tap();
    Input::InjectBack();
    Step();
    EXPECT_FALSE(dropdown.IsOpen() || Input::WasBackPressed());

    Tap();
    dropdown.Object().DestroyNow();
    EXPECT_EQ(Tap({0, -160}), "beneath ");
}

TEST_F(ControlsTest, ATextInputCountsCharactersAndHearsKeysOnlyWhileFocused) {
    SceneObject& object = AddBox(canvas, "field", {}, {60, 80}).Object();
    auto& field = object.Add<TextInput>();
    Text& label = Widget::Create(object, "text").Fill().Object().Add<Text>();
    field.SetParts(label);
    field.characterLimit = 4;
    field.onEndEdit.Add(field, [this](const std::string& text) { heard += text; });
    Input::InjectText("lost");
    Tap();
    Input::InjectText("яж\b日本語です\b字");
    // The first backspace removes ж. 語 fills the fourth place, so で and す are dropped; the second
    // backspace removes 語 and 字 takes its place.
    EXPECT_EQ(Tap({300, 0}), "я日本字");
    EXPECT_EQ(label.GetText(), "本字");
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
