/*
 * Sets up the camera, backdrop and fitted canvas that menu scenes share, and the title that some
 * put on top. Callers add their own content to the canvas that is returned.
 */
#include "core/screens/menu_screen.h"

#include "core/fitting/screen_fitting.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "kit/labels.h"
#include "kit/panels.h"

SceneObject& AddMenuCanvas(SceneObject& scene, std::string_view place, float pace) {
    scene.AddChild("Main Camera").Add<Camera>();
    Backdrop::Create(scene, place, pace);
    SceneObject& canvas = Canvas::Create(scene, "Canvas");
    canvas.Add<FitScreenManager>();
    return canvas;
}

Text& AddMenuTitle(SceneObject& canvas, const Caption& title) {
    // With a header of 200 the offset is 22 - 200 = -178, which puts the rule just above where the
    // menu's content may begin.
    Kit::AddPlate(canvas, "rule", Spot::Top(0, 22 - MENU_HEADER_HEIGHT, 520, 8), "ui/divider");
    return Kit::AddLabel(canvas, "title", Spot::Top(0, -Theme::TOP_BAR_HEIGHT, 640, 60), title,
                         Voice::Title);
}
