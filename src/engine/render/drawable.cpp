#include "engine/render/drawable.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/render/camera.h"
#include "engine/render/geometry.h"
#include "engine/render/screen.h"

namespace {

// A failed cast across bases is slow, and nearly every component of every bullet would make one.
const DrawModifier* AsModifier(const Component& component) {
    static std::unordered_map<const std::type_info*, bool> modifies;
    const auto [entry, isNew] = modifies.try_emplace(&typeid(component), true);
    if (!entry->second) {
        return nullptr;
    }
    const auto* modifier = dynamic_cast<const DrawModifier*>(&component);
    entry->second = modifier != nullptr;
    return modifier;
}

}  // namespace

DrawState DrawState::Initial() {
    return {.worldToView = Camera::WorldToView(), .clip = Screen::CanvasRect()};
}

DrawState DrawState::Of(const SceneObject& object) {
    DrawState state = object.Parent() ? Of(*object.Parent()) : Initial();
    state.Enter(object);
    return state;
}

void DrawState::Enter(const SceneObject& object) {
    order = object.drawOrder.value_or(order);
    for (const auto& component : object.Components()) {
        if (const DrawModifier* modifier = component->IsLive() ? AsModifier(*component) : nullptr) {
            modifier->Modify(*this);
        }
    }
}

void DrawState::ClipTo(const SceneObject& object, const Rect& local) {
    clip = Intersection(clip, BoundsOf(local, ToView(object)));
}

Affine DrawState::ToView(const SceneObject& object) const {
    const Affine toView = worldToView * object.WorldTransform();
    return inCanvas ? toView : toView * Scaling(1 / CANVAS_UNITS_PER_WORLD_UNIT);
}
