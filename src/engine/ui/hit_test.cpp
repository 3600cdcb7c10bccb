#include "engine/ui/hit_test.h"

#include <algorithm>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace {

std::vector<const Component*> takers;

/// The sibling indices from the top of the scene down, which sort as the scene does.
std::vector<int> PlaceInScene(const SceneObject& object) {
    std::vector<int> indices;
    for (const SceneObject* each = &object; each; each = each->Parent()) {
        indices.push_back(each->SiblingIndex());
    }
    std::ranges::reverse(indices);
    return indices;
}

}  // namespace

std::optional<TapSurface> TapSurface::Of(const Component& component) {
    SceneObject& object = component.Object();
    const auto* image = dynamic_cast<const Image*>(&component);
    const Widget* widget = object.Get<Widget>();
    if (image ? image->decoration : !widget) {
        return std::nullopt;
    }
    TapSurface surface{&object, widget ? widget->LocalRect() : image->LocalRect(),
                       DrawState::Of(object)};
    surface.state.order.order += image ? image->orderOffset : 0;
    return surface;
}

bool TapSurface::Contains(Vector2 viewPoint) const {
    const Affine toView = state.ToView(*object);
    return state.takesTaps && state.clip.Contains(viewPoint) && toView.Determinant() != 0 &&
           HasArea(local) && local.Contains(toView.Inverse().Point(viewPoint));
}

Rect TapSurface::Bounds() const {
    return BoundsOf(local, state.ToView(*object));
}

Control* TapSurface::Owner() const {
    for (const SceneObject* each = object; each; each = each->Parent()) {
        if (Control* control = each->Get<Control>(); control && control->IsLive()) {
            return control;
        }
    }
    return nullptr;
}

void HitTest::Enter(const Component& imageOrControl) {
    takers.push_back(&imageOrControl);
}

void HitTest::Leave(const Component& imageOrControl) {
    std::erase(takers, &imageOrControl);
}

std::optional<TapSurface> HitTest::TopmostAt(Vector2 viewPoint) {
    std::optional<TapSurface> top;
    for (const Component* taker : takers) {
        const std::optional<TapSurface> surface = TapSurface::Of(*taker);
        if (surface && surface->Contains(viewPoint) &&
            (!top ||
             IsAbove(*surface->object, surface->state.order, *top->object, top->state.order))) {
            top = surface;
        }
    }
    return top;
}

bool HitTest::IsAbove(const SceneObject& object, DrawOrder order, const SceneObject& other,
                      DrawOrder otherOrder) {
    return order != otherOrder ? order > otherOrder : PlaceInScene(object) > PlaceInScene(other);
}
