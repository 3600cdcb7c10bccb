#include "engine/ui/hit_test.h"

#include <utility>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace {

struct Taker {
    const Component* component;
    /// Found when it enters, since a search would otherwise cast every taker.
    const Image* image;
};

std::vector<Taker> takers;

/// The draw states of the objects that one search has worked out, so that the takers under one
/// canvas or panel work out its state once rather than each from the top of the scene. One search
/// runs at a time, and its states are kept in lists whose room outlives it. The objects are kept
/// apart from their states, so that looking one up reads a few packed pointers rather than a
/// state for every object passed.
class KnownStates {
public:
    KnownStates() {
        objects.clear();
        states.clear();
    }

    DrawState Of(const SceneObject& object) {
        // Takers enter in scene order as a rule, so the parent wanted is most often the last known.
        for (std::size_t known = objects.size(); known-- > 0;) {
            if (objects[known] == &object) {
                return states[known];
            }
        }
        const SceneObject* parent = object.Parent();
        DrawState state = parent ? Of(*parent) : DrawState::Initial();
        state.Enter(object);
        objects.push_back(&object);
        states.push_back(state);
        return state;
    }

private:
    static inline std::vector<const SceneObject*> objects;
    static inline std::vector<DrawState> states;
};

int Depth(const SceneObject& object) {
    int depth = 0;
    for (const SceneObject* each = object.Parent(); each; each = each->Parent()) {
        ++depth;
    }
    return depth;
}

/// Whether the first object's sibling indices from the top of the scene down sort after the
/// second's, as the scene draws: an object after its ancestors, and a branch after those before it.
bool IsLaterInScene(const SceneObject& object, const SceneObject& other) {
    const int depth = Depth(object);
    const int otherDepth = Depth(other);
    const SceneObject* each = &object;
    const SceneObject* otherEach = &other;
    for (int level = depth; level > otherDepth; --level) {
        each = each->Parent();
    }
    for (int level = otherDepth; level > depth; --level) {
        otherEach = otherEach->Parent();
    }
    // Walking up, the last difference seen is the one nearest the top, which decides.
    std::optional<bool> later;
    while (each != otherEach) {
        const int index = each->SiblingIndex();
        const int otherIndex = otherEach->SiblingIndex();
        if (index != otherIndex) {
            later = index > otherIndex;
        }
        each = each->Parent();
        otherEach = otherEach->Parent();
    }
    return later.value_or(depth > otherDepth);
}

/// Nothing for a decoration or a control without a widget. With the states of a search, nothing
/// either for a taker without an area, which is skipped before its draw state is worked out.
std::optional<TapSurface> SurfaceOf(const Component& component, const Image* image,
                                    KnownStates* states) {
    // Most images in a screen are decorations: telling them apart reads the image alone, not its
    // object and the object's components.
    if (image && image->decoration) {
        return std::nullopt;
    }
    SceneObject& object = component.Object();
    const Widget* widget = object.Get<Widget>();
    if (!image && !widget) {
        return std::nullopt;
    }
    const Rect local = widget ? widget->LocalRect() : image->LocalRect();
    if (states && !HasArea(local)) {
        return std::nullopt;
    }
    TapSurface surface{&object, local, states ? states->Of(object) : DrawState::Of(object)};
    surface.state.order.order += image ? image->orderOffset : 0;
    return surface;
}

}  // namespace

std::optional<TapSurface> TapSurface::Of(const Component& component) {
    return SurfaceOf(component, dynamic_cast<const Image*>(&component), nullptr);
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
    takers.push_back({&imageOrControl, dynamic_cast<const Image*>(&imageOrControl)});
}

void HitTest::Leave(const Component& imageOrControl) {
    std::erase_if(takers, [&](const Taker& taker) { return taker.component == &imageOrControl; });
}

std::optional<TapSurface> HitTest::TopmostAt(Vector2 viewPoint) {
    KnownStates states;
    std::optional<TapSurface> top;
    for (const Taker& taker : takers) {
        const std::optional<TapSurface> surface = SurfaceOf(*taker.component, taker.image, &states);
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
    return order != otherOrder ? order > otherOrder : IsLaterInScene(object, other);
}
