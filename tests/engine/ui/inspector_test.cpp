/*
 * Lays out flawed and sound widgets side by side and compares what the inspector reports.
 * ElementsAre fixes the number and order of reports, so an extra complaint fails a test just as a
 * missing one does. Edges are those of the default canvas, which reaches 360 to each side and 640
 * up and down.
 */
#include "engine/ui/inspector.h"

#include "engine/ui/canvas_test.h"
#include "engine/ui/group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class InspectorTest : public CanvasTest {
protected:
    // Each text gets the same 100 by 40 box and the name "text", which is why reported paths end
    // that way.
    static void AddText(SceneObject& parent, const char* text, Vector2 at) {
        AddBox(parent, "text", at, {100, 40}).Object().Add<Text>(text);
    }
};

TEST_F(InspectorTest, FindsEachKindOfProblemButNotWhereNobodySeesIt) {
    SceneObject& screen = canvas.AddChild("screen");
    AddText(screen, "Far too long for so small a box", {0, 300});
    // The box is centred on the right edge, x = 360, so half of it lies outside.
    AddText(screen, "Edge", {360, 200});
    AddText(screen, "\U0010fffd", {0, 100});
    AddText(screen, "One", {});
    AddText(screen, "Two", {10, 5});
    AddButton(screen, "stray", {340, -300});
    EXPECT_THAT(Inspector::LayoutProblems(),
                ElementsAre(StartsWith("clipped text: \"Far"), StartsWith("small text 14.0: \"Far"),
                            StartsWith("clipped text: \"Edge"), StartsWith("missing glyph"),
                            StartsWith("overlapping text: \"One"),
                            "control off screen: canvas/screen/stray"));

    Group& group = screen.Add<Group>();
    group.SetAlpha(0);
    EXPECT_THAT(Inspector::LayoutProblems(), IsEmpty());
    EXPECT_THAT(Inspector::VisibleTexts(), IsEmpty());

    group.SetAlpha(1);
    // The overlay fills the canvas, so the faults behind it are no longer reported; Popup is added
    // later and lies above it.
    AddOverlay();
    AddText(canvas, "Popup", {});
    EXPECT_THAT(Inspector::LayoutProblems(), IsEmpty());

    canvas.Add<Image>("no/such_picture");
    EXPECT_THAT(Inspector::LayoutProblems(), ElementsAre("missing sprite: no/such_picture"));
}

TEST_F(InspectorTest, MeasuresTextAndControlsAsTheyShow) {
    SceneObject& turned = AddBox(canvas, "turned", {0, 300}, {}).Object();
    turned.SetLocalAngle(60);
    AddText(turned, "Turn", {});
    SceneObject& shrunk = AddBox(canvas, "shrunk", {0, 100}, {}).Object();
    // Half is laid out at 28 and shown at half scale, hence the 14.0 reported. The text turned by
    // 60 degrees keeps its size and must raise no report.
    shrunk.SetLocalScale(0.5f);
    AddText(shrunk, "Half", {});
    AddButton(canvas, "wide", {0, -100}, {200, 72});
    AddButton(canvas, "thin", {0, -300}, {200, 60});
    EXPECT_THAT(Inspector::LayoutProblems(),
                ElementsAre("small text 14.0: \"Half\" (canvas/shrunk/text)",
                            "small target 200x60: canvas/thin"));
}

TEST_F(InspectorTest, FindsTextHiddenUnderAPanelDrawnAfterIt) {
    AddText(canvas, "Win: +0", {0, 200});
    // Spans x 0 to 120 and y 150 to 210, over the right half of the text's box: a partial cover is
    // reported too.
    AddBox(canvas, "box", {60, 180}, {120, 60}).Object().Add<Image>();
    AddText(canvas, "Stake", {0, -200});
    AddBox(canvas, "lid", {0, -200}, {200, 100}).Object().Add<Image>();
    // Text on its own panel and a decoration over one are not faults.
    AddBox(canvas, "card", {0, 0}, {300, 100}).Object().Add<Image>();
    AddText(canvas, "Lose: -0", {0, 0});
    AddText(canvas, "Glow", {0, -400});
    AddBox(canvas, "shine", {40, -400}, {60, 60}).Object().Add<Image>().decoration = true;
    EXPECT_THAT(Inspector::LayoutProblems(),
                ElementsAre("hidden text: \"Win: +0\" (canvas/text) under canvas/box",
                            "hidden text: \"Stake\" (canvas/text) under canvas/lid"));
}

TEST_F(InspectorTest, ReportsWhereAControlCanReallyBeTapped) {
    ScrollView& view = ScrollView::Create(AddBox(canvas, "list", {}, {300, 300}));
    SceneObject& rows = view.content->SetHeight(300).Object();
    AddText(AddButton(rows, "away", {0, -900}).Object(), "Away", {});
    // The window ends at y = -150 and the button spans -210 to -110, so only its top 40 units can
    // be tapped. The centre, at -160, is outside, and the pixel reported must be a different
    // point.
    AddText(AddButton(rows, "half", {0, -160}).Object(), "<b>Half</b>", {0, 10});
    AddButton(canvas, "under", {0, 400});
    AddBox(canvas, "lid", {0, 400}, {120, 120}).Object().Add<Image>();

    const std::vector<ControlReport> controls = Inspector::Controls();
    ASSERT_EQ(controls.size(), 3u);
    // The reports run down the screen, not in the order of adding: under at 400, half at -160,
    // away at -900.
    EXPECT_TRUE(controls[0].covered);
    EXPECT_EQ(controls[1].label, "Half");
    EXPECT_EQ(Tap(Screen::PixelToCanvas(controls[1].pixel)), "half ");
    EXPECT_TRUE(controls[2].offScreen);
    EXPECT_THAT(Inspector::VisibleTexts(), ElementsAre("Half"));
    EXPECT_THAT(Inspector::LayoutProblems(), IsEmpty());
}

}  // namespace
