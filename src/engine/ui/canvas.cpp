/*
 * Builds the root object of a widget tree and keeps a screen-covering canvas matched to the
 * screen. Both factories add the widget before the canvas, because fitting works on the widget of
 * the same object. Set-up runs once, whether a factory or the enable hook gets there first, and
 * later frames only refit the size.
 */
#include "engine/ui/canvas.h"

#include "engine/render/geometry.h"
#include "engine/render/screen.h"
#include "engine/ui/widget.h"

SceneObject& Canvas::Create(SceneObject& parent, std::string_view name) {
    SceneObject& object = parent.AddChild(name);
    object.Add<Widget>();
    object.Add<Canvas>().SetUp();
    return object;
}

SceneObject& Canvas::CreateInWorld(SceneObject& parent, std::string_view name, Vector2 size) {
    SceneObject& object = parent.AddChild(name);
    object.Add<Widget>().SetSize(size);
    object.Add<Canvas>(true).SetUp();
    return object;
}

void Canvas::OnEnable() {
    SetUp();
    FitScreen();
}

void Canvas::SetUp() {
    if (std::exchange(isSetUp, true)) {
        return;
    }
    // A canvas below another already inherits the reduced scale, so only the outermost one is
    // shrunk; shrinking both would give a ten-thousandth.
    const SceneObject* parent = Object().Parent();
    if (!parent || !parent->GetInParents<Canvas>()) {
        Object().SetLocalScale(1 / CANVAS_UNITS_PER_WORLD_UNIT);
        if (!inWorld && !Object().drawOrder) {
            Object().drawOrder = DrawOrder{DEFAULT_LAYER};
        }
    }
    FitScreen();
}

void Canvas::FitScreen() {
    if (inWorld) {
        return;
    }
    Widget& widget = Widget::Of(Object());
    if (widget.Size() != Screen::CanvasSize()) {
        widget.SetSize(Screen::CanvasSize());
    }
}

void Canvas::Modify(DrawState& state) const {
    state.inCanvas = true;
    if (!inWorld) {
        // Replacing the whole transform is what leaves the camera out, and the factor cancels the
        // object's reduced scale.
        state.worldToView = Scaling(CANVAS_UNITS_PER_WORLD_UNIT);
    }
}
