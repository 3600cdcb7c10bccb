/*
 * Works out the state that an object inherits, starting from the camera's transform and the canvas
 * rectangle. Enter adds one object's share, and Of recurses to the root first so that ancestors
 * are entered before descendants.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/screen.h"

DrawState DrawState::Initial() {
    return {.worldToView = Camera::WorldToView(), .clip = Screen::CanvasRect()};
}

DrawState DrawState::Of(const SceneObject& object) {
    DrawState state = object.Parent() ? Of(*object.Parent()) : Initial();
    state.Enter(object);
    return state;
}

void DrawState::Enter(const SceneObject& object) {
    // This comes before the early return because an order of its own does not count as a modifier.
    order = object.drawOrder.value_or(order);
    if (!object.HasDrawModifiers()) {
        return;
    }
    for (const auto& component : object.Components()) {
        if (const DrawModifier* modifier = component->AsDrawModifier();
            modifier && component->IsLive()) {
            modifier->Modify(*this);
        }
    }
}

void DrawState::ClipTo(const SceneObject& object, const Rect& local) {
    // Intersecting means a nested clip can only shrink the inherited one.
    clip = Intersection(clip, BoundsOf(local, ToView(object)));
}

Affine DrawState::ToView(const SceneObject& object) const {
    const Affine toView = worldToView * object.WorldTransform();
    // Outside a canvas worldToView already scales up to canvas units, so local sizes are divided
    // by the same factor first.
    return inCanvas ? toView : toView * Scaling(1 / CANVAS_UNITS_PER_WORLD_UNIT);
}
