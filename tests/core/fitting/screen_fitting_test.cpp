/*
 * Builds a small scene for each screen shape, lets the fitting components run for one step and
 * checks how far they moved the widgets and the camera. The results are read from the widgets,
 * from the camera's view and from the static fields of ItemManager that other code can read.
 */
#include "core/fitting/screen_fitting.h"

#include "core/inventory/item_manager.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "support/engine_test.h"

namespace {

using ScreenFittingTest = EngineTest;

TEST_F(ScreenFittingTest, EachShapeOfScreenGetsItsOwnAdjustments) {
    // The half height keeps the visible half width at 3.6: 3.6 * 1920 / 1080 is 6.4, and 3.6 *
    // 2436 / 1125 is about 7.795. The bottom value is the margin that remains of the list's
    // initial 300.
    const struct {
        glm::ivec2 pixels;
        float drop;
        float bottom;
        float halfHeight;
        bool notch;
    } cases[] = {
        {{1080, 1920}, 0, 300, 6.4f, false},
        {{1080, 2160}, 158, 150, 7.2f, false},
        {{1125, 2436}, 220, 100, 7.795f, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pixels.y);
        Screen::SetPixelSize(each.pixels);
        SceneObject& scene = SceneObject::Create("scene");
        SceneObject& canvas = Canvas::Create(scene, "canvas");
        Widget& footer = Widget::Create(canvas, "footer");
        Widget& list = Widget::Create(canvas, "list").Fill({10, 20, 30, 300});
        // The components are added to an inactive object so that their camera and widget lists are
        // filled in before activation lets them run.
        SceneObject& fitting = scene.AddInactiveChild("fitting");
        fitting.Add<FitScreenManager>();
        fitting.Add<Camera189>().cameraGameplay = fitting.Add<Camera>();
        auto& mover = fitting.Add<SetUIForIphoneX>();
        mover.rectTrans2 = {footer};
        mover.rectGridTrans2 = {list};
        fitting.SetActive(true);
        Step();

        EXPECT_NEAR(footer.AnchoredPosition().y, -each.drop, 0.01);
        EXPECT_NEAR(list.Margins().bottom, each.bottom, 0.01);
        // The top margin must stay at 20: the list grows downwards only.
        EXPECT_NEAR(list.Margins().top, 20, 0.01);
        EXPECT_NEAR(ItemManager::sizeYCamera, each.halfHeight, 0.01);
        EXPECT_NEAR(Camera::View().max.y, each.halfHeight, 0.01);
        EXPECT_EQ(ItemManager::isIphoneX, each.notch);
        // Each shape starts from a new scene, without the widgets and camera that the previous one
        // adjusted.
        scene.DestroyNow();
    }
}

}  // namespace
