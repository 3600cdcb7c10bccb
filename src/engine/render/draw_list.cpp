/*
 * Walks the active scene depth first, collects its live drawables and sorts them by draw order.
 * The state goes down by value, so what one branch changes never reaches its siblings.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/scene/scenes.h"

namespace {

void Collect(const SceneObject& object, DrawState state, std::vector<DrawItem>& items) {
    state.Enter(object);
    for (const auto& component : object.Components()) {
        auto* drawable = component->IsLive() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
        if (drawable) {
            // Tint, offset and feedback go into the item's own copy; the object's children still
            // inherit the state without them.
            DrawState& own = items.emplace_back(DrawItem{drawable, state}).state;
            own.tint = own.tint * drawable->color;
            own.order.order += drawable->orderOffset;
            own.worldToView = own.feedback * own.worldToView;
        }
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveInHierarchy()) {
            Collect(*child, state, items);
        }
    }
}

}  // namespace

void CollectDrawItems(std::vector<DrawItem>& items) {
    items.clear();
    Collect(Scenes::Top(), DrawState::Initial(), items);
    // A stable sort keeps scene order among equal orders, so parents stay beneath their children.
    std::ranges::stable_sort(items, {}, [](const DrawItem& item) { return item.state.order; });
}
