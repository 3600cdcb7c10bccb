/*
 * Checks anchors, screen fitting and the row, column and grid layouts by the centres and sizes
 * they produce. Positions are canvas units from the centre, with y upwards. Layout components get
 * a Step to take effect, whereas a panel's resize reaches its children at once, even while they
 * are inactive.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas_test.h"

namespace {

using LayoutTest = CanvasTest;

Vector2 CentreOf(const Widget& widget) {
    return widget.WorldBounds().Centre() * CANVAS_UNITS_PER_WORLD_UNIT;
}

TEST_F(LayoutTest, ChildrenFollowAResizeWhileOffAndKeepWhatATweenDid) {
    Widget& panel = AddBox(canvas.AddInactiveChild("popup"), "panel", {}, {400, 200});
    SceneObject& plain = panel.Object().AddChild("plain");
    Widget& corner = Widget::Create(plain, "corner").Place(Anchor::TOP_RIGHT, {-10, -10}, {40, 40});
    Widget& bar = Widget::Create(plain, "bar");
    bar.Stretch(Anchor::TOP_LEFT, Anchor::TOP_RIGHT, {.left = 20, .bottom = -90});
    EXPECT_THAT(CentreOf(corner), IsAt(170, 70));

    corner.Object().SetLocalPosition(corner.Object().LocalPosition() + Vector2(5, 0));
    panel.SetSize({600, 400});
    // The 5 units moved by hand end up in the anchored offset, so the new centre is 300 - 5 - 20 =
    // 275. The bar keeps its left inset: 600 - 20 = 580 wide.
    EXPECT_THAT(corner.AnchoredPosition(), IsAt(-5, -10));
    EXPECT_THAT(CentreOf(corner), IsAt(275, 170));
    EXPECT_THAT(bar.Size(), IsAt(580, 90));
    EXPECT_THAT(CentreOf(bar), IsAt(10, 155));
}

TEST_F(LayoutTest, ATallerScreenShowsMoreAndAWiderOneIsLetterboxed) {
    Widget& top = Widget::Create(canvas, "top").Place(Anchor::TOP, {}, {100, 100});
    top.Object().SetActive(false);
    Screen::SetPixelSize({1080, 2400});
    Step();
    // 1080 pixels for 720 units is a scale of 1.5, so 2400 pixels show 1600 units: the top is at
    // 800 and the centre 50 lower.
    EXPECT_THAT(CentreOf(top), IsAt(0, 750));

    Screen::SetPixelSize({1000, 640});
    Step();
    EXPECT_THAT(CentreOf(top), IsAt(0, 590));
    // 640 pixels for 1280 units make the canvas 360 pixels wide, leaving (1000 - 360) / 2 = 320 on
    // each side.
    EXPECT_THAT(Screen::CanvasToPixel({-360, 640}), IsAt(320, 0));
}

TEST_F(LayoutTest, ARowClosesUpAndThenLeavesItsChildrenAlone) {
    SceneObject& row = AddBox(canvas, "row", {}, {600, 100}).Object();
    row.Add<RowLayout>(10);
    Widget& a = AddBox(row, "a", {}, {100, 50});
    Widget& b = AddBox(row, "b", {}, {200, 50});
    Widget& c = AddBox(row, "c", {}, {100, 50}).SetPivot(Anchor::BOTTOM_LEFT);
    Step();
    // The widths and two gaps of 10 make 420, so the row starts at -210. Without b it is 210 and
    // starts at -105.
    EXPECT_THAT(CentreOf(a), IsAt(-160, 0));
    EXPECT_THAT(CentreOf(c), IsAt(160, 0));

    b.Object().SetActive(false);
    Step();
    EXPECT_THAT(CentreOf(c), IsAt(55, 0));

    a.Object().SetLocalPosition({0, 300});
    Step();
    EXPECT_THAT(CentreOf(a), IsAt(0, 300));
}

TEST_F(LayoutTest, AGrowingGridPushesTheRestOfItsColumnDownInTheSameStep) {
    Widget& column = Widget::Create(canvas, "column").Place(Anchor::TOP, {}, {320, 0});
    auto& layout = column.Object().Add<ColumnLayout>(20);
    layout.fillAcross = layout.fitContent = true;
    SceneObject& grid = Widget::Create(column.Object(), "grid").Object();
    grid.Add<GridLayout>(Vector2(100, 50), Vector2(10, 10)).fitContent = true;
    Widget& footer = Widget::Create(column.Object(), "footer");
    for (int i = 0; i < 3; ++i) {
        Widget::Create(grid, "cell");
    }
    Step();
    EXPECT_THAT(column.Size(), IsAt(320, 170));

    Widget& fourth = Widget::Create(grid, "cell");
    // The second row makes the grid 50 + 10 + 50 = 110 high, which puts the footer's centre 110 +
    // 20 + 50 = 180 below the top. The grid's new height must be known before the column places
    // the footer, or this would take another step.
    Step();
    EXPECT_THAT(CentreOf(fourth), IsAt(-110, 640 - 85));
    EXPECT_THAT(CentreOf(footer), IsAt(0, 640 - 180));
    EXPECT_THAT(column.Size(), IsAt(320, 230));
}

}  // namespace
