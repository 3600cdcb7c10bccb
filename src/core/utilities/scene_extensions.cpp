/*
 * Reads and changes widgets, scene objects, animation tracks and particle emitters that the caller
 * owns, and keeps no state of its own. The single-edge setters share SetMargin, and both colour
 * functions share ChangeStartColor, which differs between them just by the recolouring it is
 * handed. InstantiateTemplate parents a new object and then uses ZeroToParent, since local values
 * mean nothing until the parent is set. UIDrawLine and ReplaceTransformRef likewise depend on the
 * order of their steps.
 */
#include "core/utilities/scene_extensions.h"

#include <algorithm>
#include <stdexcept>

#include "core/utilities/zel_utils.h"
#include "engine/motion/animator.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/templates.h"
#include "engine/ui/widget.h"

namespace ZelExtensionMethods {

namespace {

// Margins are read and written as a whole, so the other three edges are copied back unchanged.
// `side` is a pointer to the member to overwrite.
void SetMargin(Widget& widget, float Insets::*side, float value) {
    Insets margins = widget.Margins();
    margins.*side = value;
    widget.SetMargins(margins);
}

// Looks are shared between emitters, so each one that changes gets a copy of its own.
template <class Recolour>
void ChangeStartColor(ParticleEmitter& ps, bool withChildren, Recolour recolour) {
    for (ParticleEmitter* emitter :
         withChildren ? ps.Object().GetAllInChildren<ParticleEmitter>() : std::vector{&ps}) {
        auto look = std::make_shared<ParticleLook>(emitter->Look());
        // The function gets the emitter's own start colour, so children with different colours are
        // tinted from different starting points.
        look->startColor = recolour(look->startColor);
        emitter->SetLook(std::move(look));
    }
}

}  // namespace

float GetLeft(const Widget& widget) {
    return widget.Margins().left;
}

float GetRight(const Widget& widget) {
    return widget.Margins().right;
}

float GetTop(const Widget& widget) {
    return widget.Margins().top;
}

float GetBottom(const Widget& widget) {
    return widget.Margins().bottom;
}

void SetLeft(Widget& widget, float val) {
    SetMargin(widget, &Insets::left, val);
}

void SetRight(Widget& widget, float val) {
    SetMargin(widget, &Insets::right, val);
}

void SetTop(Widget& widget, float val) {
    SetMargin(widget, &Insets::top, val);
}

void SetBottom(Widget& widget, float val) {
    SetMargin(widget, &Insets::bottom, val);
}

void SetLeftRightTopBottom(Widget& widget, float left, float right, float top, float bottom) {
    // Fields are named because their order differs from that of the parameters. Designated
    // initialisers must follow the order of declaration, so top comes before right here.
    widget.SetMargins({.left = left, .top = top, .right = right, .bottom = bottom});
}

std::optional<std::string> GetPathToParent(const SceneObject& t, const SceneObject* targetParent,
                                           int loopLimit) {
    std::string path = t.name;
    int ancestors = 0;
    // For C under B under A with A as target, this gives "B/C" and counts one ancestor, which
    // passes a limit of 2 but not of 1. The limit is checked after the walk and does not shorten
    // it. A target that is not above `t` is never met, so the path then runs to the top.
    for (const SceneObject* up = t.Parent(); up && up != targetParent; up = up->Parent()) {
        path = up->name + "/" + path;
        ++ancestors;
    }
    return ancestors < loopLimit ? std::optional(path) : std::nullopt;
}

void ZeroToParent(SceneObject& trans, bool pos, bool rot, bool scale) {
    if (pos) {
        trans.SetLocalPosition({0, 0});
    }
    if (rot) {
        trans.SetLocalAngle(0);
    }
    if (scale) {
        trans.SetLocalScale(1);
    }
}

void SetSortingOrder(SceneObject& go, int sortingOrder) {
    // Just the number within the layer changes: the layer is read from the object's current draw
    // state and written back with it.
    go.drawOrder = DrawOrder{DrawState::Of(go).order.layer, sortingOrder};
    for (SceneObject* child : go.Children()) {
        SetSortingOrder(*child, sortingOrder);
    }
}

SceneObject& InstantiateTemplate(SceneObject& go, std::string_view templateName, bool resetScale,
                                 bool resetPos) {
    SceneObject* made = Templates::Instantiate(templateName);
    if (!made) {
        throw std::logic_error("there is no template " + std::string(templateName));
    }
    made->SetParent(&go);
    // Must follow SetParent, which keeps the world place by adapting the local values; zeroing
    // them earlier would not put the object at its parent's origin. The angle is left as it is.
    ZeroToParent(*made, resetPos, false, resetScale);
    return *made;
}

bool HasComponent(const SceneObject& obj, const std::type_info& type) {
    // typeid of the dereferenced component gives its dynamic type, so a derived component does not
    // count as its base.
    return std::ranges::any_of(obj.Components(),
                               [&](const auto& component) { return typeid(*component) == type; });
}

bool HasParameter(const Animator& animator, std::string_view paramName) {
    return animator.HasParameter(paramName);
}

void EaseIn(AnimationTrack& curve) {
    // The ease belongs to the key being approached, so the second key shapes the first stretch and
    // the track must have one. OutQuad slows down toward the end, InQuad starts slowly.
    curve.keys.at(1).ease = Ease::OutQuad;
}

void EaseOut(AnimationTrack& curve) {
    curve.keys.at(1).ease = Ease::InQuad;
}

void SetStartColor(ParticleEmitter& ps, Color c, bool withChildren) {
    // The old colour is ignored, so alpha is replaced too, whereas TintColor below keeps the old
    // alpha.
    ChangeStartColor(ps, withChildren, [c](Color) { return c; });
}

void TintColor(ParticleEmitter& ps, Color c, bool withChildren) {
    ChangeStartColor(ps, withChildren, [c](Color start) { return ZelUtils::TintColor(start, c); });
}

}  // namespace ZelExtensionMethods

namespace ZelUtils {

void UIDrawLine(Vector2 pointA, Vector2 pointB, Widget& image, float lineWidth, bool repos) {
    SceneObject& object = image.Object();
    // The size is scaled by the object when shown, so the length is divided first: points 6 apart
    // at a world scale of 2 need a size of 3. The scale must not be 0, and the line width is not
    // divided.
    image.SetSize({Distance(pointA, pointB) / object.WorldScale().y, lineWidth});
    // With the pivot at the left end, the widget turns about the start of the line, and setting
    // the position puts that end on `pointA`.
    image.SetPivot(Anchor::LEFT);
    object.SetAngle(Get2DRotationToward(pointB, pointA));
    if (repos) {
        object.SetPosition(pointA);
    }
}

void ReplaceTransformRef(Ref<SceneObject>& currentT, SceneObject& newT) {
    // The parent comes first because the local scale and position copied next are relative to it.
    newT.SetParent(currentT->Parent());
    newT.SetLocalScale(currentT->LocalScale());
    newT.SetLocalPosition(currentT->LocalPosition());
    currentT->SetActive(false);
    newT.SetActive(true);
    // Comes last, since the steps above still need the old object through this reference.
    currentT = newT;
}

Sequence WaitForRealSeconds(float time) {
    co_await RealSeconds(time);
}

EventTrigger& AddTriggerListener(SceneObject& target, EventTriggerType type, Action callback) {
    return target.Add<EventTrigger>(type, std::move(callback));
}

}  // namespace ZelUtils
