/*
 * Moves a vertical list by drag, fling, wheel and code, and reads back how far its content has
 * gone. The rows are buttons, so a gesture is also judged by whether it clicks.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas_test.h"
#include "engine/ui/layout.h"

namespace {

/// Ten rows of 100 behind a window of 300.
class ScrollViewTest : public CanvasTest {
protected:
    ScrollViewTest() {
        rows.Add<ColumnLayout>().fitContent = true;
        for (int i = 0; i < 10; ++i) {
            AddButton(rows, "row" + std::to_string(i), {}, {300, 100});
        }
    }

    // Runs from 0 at the top to 1000 - 300 = 700 at the end.
    float Scrolled() const { return view.content->AnchoredPosition().y; }

    // Must stay declared ahead of `rows`, whose initialiser reads view.content.
    ScrollView& view = ScrollView::Create(AddBox(canvas, "list", {}, {300, 300}));
    SceneObject& rows = view.content->Object();
};

TEST_F(ScrollViewTest, ADragFromAButtonScrollsInsteadOfClicking) {
    Step();
    EXPECT_EQ(Tap({0, -200}), "");
    Press({0, -100});
    Move({0, -95});
    Release();
    EXPECT_EQ(std::exchange(heard, ""), "row2 ");

    Press({0, -100});
    Move({0, 100});
    // Holding still lets the drag's speed die away, so the release does not fling the list past
    // 200.
    Wait(0.5);
    Release();
    Wait(1);
    EXPECT_NEAR(Scrolled(), 200, 1);
    EXPECT_EQ(Tap(), "row3 ");
}

TEST_F(ScrollViewTest, AFlingGlidesIsCaughtByATapAndComesToRestAtTheEnd) {
    const auto fling = [] {
        Press({0, -140});
        Move({0, -40});
        Move({0, 60});
        Release();
        Step(3);
    };
    Step();
    fling();
    EXPECT_GT(Scrolled(), 250);
    EXPECT_EQ(Tap(), "");
    EXPECT_THAT(view.velocity, IsAt(0, 0));
    fling();
    Wait(3);
    EXPECT_EQ(Scrolled(), 700);
}

TEST_F(ScrollViewTest, MovesByCodeAndWheelStayInRangeAndAreReportedOnceAStep) {
    std::vector<float> reports;
    view.onMoved.Add(view, [&](Vector2 position) { reports.push_back(position.y); });
    view.SetVerticalPosition(0);
    EXPECT_EQ(Scrolled(), 700);
    view.CentreOn(rows.Child(4));
    // Row 4 has its centre 450 below the top; less half the window, that is 300.
    EXPECT_EQ(Scrolled(), 300);
    view.SetVerticalPosition(0.5f);
    Step(3);
    Move({});
    Input::InjectWheel(50);
    Step(3);
    // Three moves before one step give a single report, of the last place. The wheel then stops at
    // the top, which is 1.
    EXPECT_THAT(reports, testing::ElementsAre(0.5f, 1));
}

TEST_F(ScrollViewTest, ADragGoesToTheNestedViewThatRunsItsWay) {
    auto& inner = ScrollView::Create(AddBox(rows.Child(1), "strip", {}, {300, 100}),
                                     ScrollView::Axis::Horizontal);
    inner.content->SetWidth(900);
    inner.inertia = view.inertia = false;
    Step();
    // Each drag strays 5 units off its main axis; the final -100 and 60 show that the stray part
    // moved neither view.
    for (const Vector2& to : {Vector2(-100, 5), Vector2(5, 60)}) {
        Press({});
        Move(to);
        Release();
    }
    EXPECT_NEAR(inner.content->AnchoredPosition().x, -100, 0.01f);
    EXPECT_NEAR(Scrolled(), 60, 0.01f);
}

}  // namespace
