/*
 * Checks which object gets a touch and when that touch counts as a click. Buttons and listeners
 * write into the same string, so one comparison shows both who was reached and in what order. A
 * tap that reaches nobody gives an empty string.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas_test.h"
#include "engine/ui/group.h"

namespace {

using InputTest = CanvasTest;

// Writes to a string it does not own; the tests pass the fixture's `heard`, so pointer events
// interleave with button names.
class Listener final : public Component {
public:
    explicit Listener(std::string& notes) : heard(notes) {}

    void OnPointerEnter() override { heard += "enter "; }
    void OnPointerDown() override { heard += "down "; }
    void OnPointerUp() override { heard += "up "; }
    void OnPointerExit() override { heard += "exit "; }

private:
    std::string& heard;
};

TEST_F(InputTest, TapsGoByDrawOrderThenSiblingOrder) {
    Button& first = AddButton(canvas, "first");
    Button& second = AddButton(canvas, "second");
    EXPECT_EQ(Tap(), "second ");
    first.Object().BringToFront();
    EXPECT_EQ(Tap(), "first ");
    second.Object().drawOrder = DrawOrder{Canvas::DEFAULT_LAYER, 1};
    EXPECT_EQ(Tap(), "second ");
    second.interactable = false;
    // A disabled button still takes the tap; `first` is reached only once the object of `second`
    // is inactive.
    EXPECT_EQ(Tap(), "");
    second.Object().SetActive(false);
    EXPECT_EQ(Tap(), "first ");
}

TEST_F(InputTest, ABranchLaterInTheSceneIsAboveHoweverDeepTheEarlierOnesButtonLies) {
    Button& late = AddButton(canvas, "late");
    AddButton(late.Object(), "child");
    SceneObject& panel = AddBox(canvas, "panel", {}, {300, 300}).Object();
    AddBox(panel, "filler", {}, {10, 10});
    AddButton(AddBox(panel, "box", {}, {200, 200}).Object(), "deep");
    EXPECT_EQ(Tap(), "deep ");
    // Order is settled where the branches part, here between panel and late on the canvas. At
    // index 0 the panel falls below late's whole branch, in which the child lies above its parent.
    panel.SetSiblingIndex(0);
    EXPECT_EQ(Tap(), "child ");
    AddButton(canvas, "empty", {}, {0, 0});
    EXPECT_EQ(Tap(), "child ");
}

TEST_F(InputTest, AnImageOnTopTakesTheTapUnlessItLetsItThrough) {
    AddButton(canvas, "button");
    Image& overlay = AddOverlay();
    overlay.color = Color::CLEAR;
    EXPECT_EQ(Tap(), "");
    overlay.decoration = true;
    EXPECT_EQ(Tap(), "button ");
    overlay.decoration = false;
    overlay.Object().Add<Group>().blocksTaps = false;
    EXPECT_EQ(Tap(), "button ");
    canvas.Add<Group>().interactable = false;
    EXPECT_EQ(Tap(), "");
}

TEST_F(InputTest, AModifierKeepsActingUntilItIsItselfTakenOff) {
    AddButton(canvas, "button");
    SceneObject& overlay = AddOverlay().Object();
    Listener& listener = overlay.Add<Listener>(heard);
    overlay.Add<Group>().blocksTaps = false;
    Group& other = overlay.Add<Group>();
    // One of the two groups letting taps through is enough, and removing the other must not undo
    // it.
    EXPECT_EQ(Tap(), "button ");
    listener.DestroyComponent();
    other.DestroyComponent();
    Step();
    EXPECT_EQ(Tap(), "button ");
    overlay.Get<Group>()->DestroyComponent();
    Step();
    EXPECT_EQ(Tap(), "");
}

TEST_F(InputTest, AChildsTapIsTheButtonsEvenOutsideItButNotWhereItIsClipped) {
    SceneObject& button = AddButton(canvas, "button").Object();
    AddBox(button, "badge", {80, 0}, {40, 40}).Object().Add<Image>();
    // The button ends at x = 50 and the badge covers 60 to 100, so this tap hits the badge alone
    // and the click goes to its parent.
    EXPECT_EQ(Tap({80, 0}), "button ");
    button.Add<ClipRect>();
    EXPECT_EQ(Tap({80, 0}), "");
}

TEST_F(InputTest, OnlyAReleaseOnTheSameButtonClicksAndTheDipDoesNotShrinkIt) {
    Button& button = AddButton(canvas, "button");
    AddButton(canvas, "other", {200, 0});
    Time::SetScale(0);
    Press({});
    Move({200, 0});
    Release();
    EXPECT_EQ(heard, "");
    EXPECT_FALSE(button.IsPressed());

    // One unit inside the corner: a hit area that shrank with the pressed look would lose the
    // release.
    Press({49, 49});
    Wait(0.5);
    Release();
    EXPECT_EQ(heard, "button ");
}

TEST_F(InputTest, AButtonMayBeDestroyedUnderTheFingerOrByItsOwnClick) {
    Button& lower = AddButton(canvas, "lower");
    lower.onClick.Add(lower, [&] { lower.Object().DestroyNow(); });
    Button& upper = AddButton(canvas, "upper");
    Press({});
    upper.Object().DestroyNow();
    Step();
    Release();
    EXPECT_EQ(Tap(), "lower ");
    EXPECT_EQ(Tap(), "");
}

TEST_F(InputTest, EventsQueuedInOneStepAreAllSeenByThoseWhoPoll) {
    Input::InjectPress({10, 20});
    Input::InjectMove({30, 40});
    Input::InjectRelease();
    Input::InjectBack();
    Step();
    // The first step plays the press alone, so a poller sees it held at (10, 20). The move and the
    // release share the second step, and the back key can be consumed after the third.
    EXPECT_TRUE(Input::WasPointerPressed() && Input::IsPointerHeld());
    EXPECT_THAT(Input::PointerPosition(), IsAt(10, 20));
    Step();
    EXPECT_TRUE(Input::WasPointerReleased() && !Input::IsPointerHeld());
    EXPECT_THAT(Input::PointerPosition(), IsAt(30, 40));
    Step();
    EXPECT_TRUE(Input::ConsumeBack());
    EXPECT_FALSE(Input::WasBackPressed());
}

TEST_F(InputTest, ShapesFollowTheCameraWhileWidgetsStayPutAndWin) {
    SceneObject& shape = Scenes::Top().AddChild("shape", {3, 0});
    shape.Add<Collider>(Shape::Circle(0.3f));
    shape.Add<Listener>(heard);
    // Half the canvas height is 640 units and now shows 3.2 world units, so one world unit is 200.
    // The shape, one world unit right of the camera, has its centre at 200 and spans 140 to 260; a
    // tap at 300 misses.
    Scenes::Top().AddChild("camera", {2, 0}).Add<Camera>().halfHeight = 3.2f;
    EXPECT_EQ(Tap({300, 0}), "");
    EXPECT_EQ(Tap({200, 0}), "enter down up exit ");

    AddButton(canvas, "button", {200, 0}).Object().Add<Listener>(heard);
    // The shape still lies under the button with a listener of its own, so a second set of words
    // would show that both were reached.
    EXPECT_EQ(Tap({200, 0}), "enter down up button exit ");
}

}  // namespace
