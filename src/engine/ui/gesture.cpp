/*
 * Carries one touch through press, hold and release, and turns it into calls on a control, a
 * scroll view and the pointer hooks of objects. A press picks the control and the nearest usable
 * scroll view above the object hit. While held, enough travel releases the control and gives the
 * touch to a scroll view for good. A release taps the control only if it still has the touch and
 * lies under the finger. Objects told of a press or an entry are remembered, so that each can
 * later be told of the end.
 */
#include "engine/ui/gesture.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"

namespace {

using Objects = std::vector<Ref<SceneObject>>;

/// How far a finger may wander and still be tapping, in canvas units.
constexpr float DRAG_THRESHOLD = 14;
/// A press on a list that glides faster than this only stops it.
constexpr float CATCH_SPEED = 300;

Vector2 ToLocal(const Control& control, Vector2 point) {
    return DrawState::Of(control.Object()).ToView(control.Object()).Inverse().Point(point);
}

/// The nearest usable scroll view at or above an object that passes a test.
ScrollView* ScrollViewAbove(const SceneObject* object, auto&& passes) {
    // The search includes the starting object itself, and a null start finds nothing.
    for (; object; object = object->Parent()) {
        auto* view = object->Get<ScrollView>();
        if (view && view->IsUsable() && passes(*view)) {
            return view;
        }
    }
    return nullptr;
}

ScrollView* ScrollViewAbove(const SceneObject* object) {
    return ScrollViewAbove(object, [](const ScrollView&) { return true; });
}

bool Holds(const Objects& objects, const Ref<SceneObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

/// All of them rather than the topmost, so that a passing bullet cannot shield a pickup.
Objects ShapesAt(Vector2 point, const std::optional<TapSurface>& hit) {
    Objects objects;
    const Vector2 inWorld = Camera::WorldToView().Inverse().Point(point);
    for (const Collider* collider : Physics::OverlapPoint(inWorld, ALL_LAYERS)) {
        SceneObject& object = collider->Object();
        // A shape counts only if its order is strictly higher than that of the widget hit; on a
        // tie the widget covers it. An object with several colliders under the point is listed
        // once.
        if ((!hit || DrawState::Of(object).order > hit->state.order) && !Holds(objects, object)) {
            objects.emplace_back(object);
        }
    }
    return objects;
}

/// The pointer is within a widget while it is on any of that widget's descendants.
Objects HoveredAt(Vector2 point, const std::optional<TapSurface>& hit) {
    Objects objects = ShapesAt(point, hit);
    for (SceneObject* each = hit ? hit->object : nullptr; each; each = each->Parent()) {
        objects.emplace_back(each);
    }
    return objects;
}

void Tell(const Ref<SceneObject>& object, void (Component::*hook)()) {
    // An earlier hook may have emptied the reference, so it is tested just before each call.
    if (object) {
        object->Tell(hook);
    }
}

}  // namespace

void Gesture::Press(Vector2 point) {
    pressPoint = lastPoint = point;
    const std::optional<TapSurface> hit = HitTest::TopmostAt(point);
    Control* owner = hit ? hit->Owner() : nullptr;
    pressedObject = hit ? hit->object : nullptr;
    scrollView = ScrollViewAbove(pressedObject.Get());
    // A scroll view is itself a control. When it owns the hit, the press fell on the list's own
    // area and there is no control to press.
    const bool onList = owner && owner->Object().Get<ScrollView>() == owner;
    const bool catches = scrollView && Length(scrollView->velocity) > CATCH_SPEED;
    // Leaving this null also rules out a tap on release, which is how a press that catches a
    // gliding list does not choose a row.
    control = owner && !onList && !catches && owner->IsUsable() ? owner : nullptr;
    down = ShapesAt(point, hit);
    if (hit && !catches) {
        // A press on a button's label or icon is reported to the button's object; with no such
        // owner, the object hit is told itself.
        down.emplace_back(owner && !onList ? &owner->Object() : hit->object);
    }

    Hover(HoveredAt(point, hit));
    if (TextInput* field = TextInput::Focused(); field && field != owner) {
        field->EndEditing();
    }
    if (scrollView) {
        scrollView->OnPress(ToLocal(*scrollView, point));
    }
    if (control) {
        control->OnPress(ToLocal(*control, point));
    }
    for (const Ref<SceneObject>& object : down) {
        Tell(object, &Component::OnPointerDown);
    }
}

void Gesture::Hold(Vector2 point) {
    // Comes before the check for movement, because widgets can slide in or out under a still
    // finger.
    Hover(HoveredAt(point, HitTest::TopmostAt(point)));
    if (std::exchange(lastPoint, point) == point) {
        return;
    }
    const bool isFree = !scrolling && scrollView && !(control && control->KeepsDrag());
    // From a press at (0, 0), a finger at (9, 10) has gone about 13.5 and is still tapping; at
    // (10, 10) it has gone about 14.1 and scrolls.
    if (isFree && Distance(point, pressPoint) > DRAG_THRESHOLD) {
        HandOverToScrollView(point - pressPoint);
    }
    Control* dragged = scrolling ? scrollView.Get() : control.Get();
    if (dragged && dragged->IsUsable()) {
        dragged->OnDrag(ToLocal(*dragged, point));
    }
}

void Gesture::HandOverToScrollView(Vector2 travel) {
    const bool sideways = std::abs(travel.x) > std::abs(travel.y);
    // In a sideways list within a vertical one, a travel of (3, 20) skips the inner list and goes
    // to the outer. If no view scrolls along the travel, the nearest one keeps the touch.
    ScrollView* alongTravel = ScrollViewAbove(pressedObject.Get(), [&](const ScrollView& view) {
        return sideways ? view.horizontal : view.vertical;
    });
    if (alongTravel && alongTravel != scrollView.Get()) {
        scrollView->OnRelease();
        scrollView = alongTravel;
        // The new view is pressed at the original point, not the current one, so its drag starts
        // from where the finger came down.
        scrollView->OnPress(ToLocal(*scrollView, pressPoint));
    }
    scrolling = true;
    // This empties the control, so a touch that has scrolled cannot end as a tap.
    LetGo();
}

void Gesture::Release(Vector2 point) {
    // The last movement is handled first, since it may be the one that turns the touch into a
    // scroll.
    Hold(point);
    const std::optional<TapSurface> hit = HitTest::TopmostAt(point);
    // Copied before the control is let go, which empties the field, yet called after it, so that a
    // control hears its release before its tap.
    const Ref<Control> tapped = hit && hit->Owner() == control.Get() ? control : nullptr;
    LetGo();
    scrolling = false;
    if (ScrollView* view = std::exchange(scrollView, nullptr).Get()) {
        view->OnRelease();
    }
    if (tapped && tapped->IsUsable()) {
        Contained("tap", tapped.Get(), [&] { tapped->OnTap(); });
    }
    Hover({});
}

void Gesture::LetGo() {
    // The fields are emptied before anything is called, so each press ends once even if a hook
    // leads back here.
    if (Control* pressed = std::exchange(control, nullptr).Get()) {
        pressed->OnRelease();
    }
    for (const Ref<SceneObject>& object : std::exchange(down, {})) {
        Tell(object, &Component::OnPointerUp);
    }
}

void Gesture::Hover(Objects now) {
    // The new set is stored before any hook runs, and exits are told before entries. Objects in
    // both sets hear nothing.
    const Objects before = std::exchange(entered, std::move(now));
    for (const Ref<SceneObject>& object : before) {
        if (!Holds(entered, object)) {
            Tell(object, &Component::OnPointerExit);
        }
    }
    for (const Ref<SceneObject>& object : entered) {
        if (!Holds(before, object)) {
            Tell(object, &Component::OnPointerEnter);
        }
    }
}

void Gesture::Wheel(Vector2 point, float notches) {
    const std::optional<TapSurface> hit = HitTest::TopmostAt(point);
    if (ScrollView* view = ScrollViewAbove(hit ? hit->object : nullptr)) {
        view->Wheel(notches);
    }
}
