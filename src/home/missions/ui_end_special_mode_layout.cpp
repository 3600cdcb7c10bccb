/*
 * Adds the result component to a new child of the canvas that starts switched off.
 */
#include "engine/scene/scene_object.h"
#include "home/missions/ui_end_special_mode.h"

// PENDING
UIEndSpecialMode& UIEndSpecialMode::Build(SceneObject& canvas) {
    return canvas.AddInactiveChild("SpecialResult").Add<UIEndSpecialMode>();
}
