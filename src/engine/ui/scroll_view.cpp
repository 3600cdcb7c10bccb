/*
 * Scrolls by changing the local position of a content widget behind a window. Drags, the wheel,
 * gliding and calls from code each work out a position with the help of Range and hand it to
 * MoveTo, which leaves a locked axis alone. OnLateFrame glides first and then measures how far the
 * content went since the last step. That distance feeds the velocity during a drag and decides
 * whether onMoved is raised.
 */
#include "engine/ui/scroll_view.h"

#include <glm/common.hpp>

#include "engine/math/numbers.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"

namespace {

constexpr float WHEEL_UNITS_PER_NOTCH = 110;
/// How far the content can be pulled past an end.
constexpr float MAX_OVERSHOOT = 140;
/// Shares of the velocity, or of the overshoot, for one step.
constexpr float VELOCITY_KEPT = 0.955f;
constexpr float VELOCITY_KEPT_PAST_END = 0.5f;
constexpr float NEWEST_DRAG_WEIGHT = 0.35f;
constexpr float SPRING_BACK = 0.2f;
constexpr float REST_SPEED = 8;
constexpr float REST_DISTANCE = 0.25f;

Vector2 Within(const Rect& range, Vector2 position) {
    return glm::clamp(position, range.min, range.max);
}

}  // namespace

ScrollView& ScrollView::Create(Widget& window, Axis axis) {
    auto& view = window.Object().Add<ScrollView>();
    view.vertical = axis == Axis::Vertical;
    view.horizontal = !view.vertical;
    view.content = Widget::Create(window.Object(), "content");
    // With the pivot at the leading end, content that grows later extends down or to the right and
    // its start stays put.
    view.content->SetPivot(view.vertical ? Anchor::TOP : Anchor::LEFT);
    view.content->Stretch(Anchor::TOP_LEFT,
                          view.vertical ? Anchor::TOP_RIGHT : Anchor::BOTTOM_LEFT);
    // Keeps the first step from taking the starting position for a movement.
    view.lastPosition = view.content->Object().LocalPosition();
    return view;
}

Rect ScrollView::Range() const {
    const Rect window = Widget::Of(Object()).LocalRect();
    const Rect own = content->LocalRect();
    const Vector2 scale = glm::abs(content->Object().LocalScale());
    // Content smaller than the window has no spare room, so its range is a single point at the top
    // left. For a window from -150 to 150 and content 1000 tall that hangs from its pivot, y runs
    // from 150 at the top end to 850 at the bottom end.
    const Vector2 spare = glm::max(own.Size() * scale - window.Size(), 0.0f);
    const float atLeft = window.min.x - own.min.x * scale.x;
    const float atTop = window.max.y - own.max.y * scale.y;
    return {{atLeft - spare.x, atTop}, {atLeft, atTop + spare.y}};
}

// Does not clamp, so that drags and glides can overshoot; other callers pass a position that is
// already in range. Content must not be null.
void ScrollView::MoveTo(Vector2 position) {
    const Vector2 now = content->Object().LocalPosition();
    const Vector2 next(horizontal ? position.x : now.x, vertical ? position.y : now.y);
    if (next != now) {
        content->Object().SetLocalPosition(next);
    }
}

Vector2 ScrollView::NormalizedPosition() const {
    if (!content) {
        return Anchor::TOP_LEFT;
    }
    const Rect range = Range();
    const Vector2 position = content->Object().LocalPosition();
    return {InverseLerp(range.max.x, range.min.x, position.x),
            1 - InverseLerp(range.min.y, range.max.y, position.y)};
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
    if (!content) {
        return;
    }
    // Range is computed from the content's size, so the layout has to be settled first.
    Layout::ArrangeAll(content->Object());
    const Rect range = Range();
    velocity = {};
    MoveTo(
        {Lerp(range.max.x, range.min.x, position.x), Lerp(range.max.y, range.min.y, position.y)});
}

void ScrollView::CentreOn(const SceneObject& descendant) {
    if (!content) {
        return;
    }
    Layout::ArrangeAll(content->Object());
    // By local transforms, because a popup that is easing in has no size in the world yet.
    const Widget* widget = descendant.Get<Widget>();
    Vector2 point = widget ? widget->LocalRect().Centre() : Vector2();
    // Carries the point up into the window's space, one parent at a time: scaled, then rotated,
    // then shifted.
    for (const SceneObject* each = &descendant; each && each != &Object(); each = each->Parent()) {
        point = each->LocalPosition() + Rotated(point * each->LocalScale(), each->LocalAngle());
    }
    const Vector2 shift = Widget::Of(Object()).LocalRect().Centre() - point;
    velocity = {};
    MoveTo(Within(Range(), content->Object().LocalPosition() + shift));
}

void ScrollView::Wheel(float notches) {
    if (!content || held) {
        return;
    }
    const Vector2 direction = vertical ? Vector2(0, -1) : Vector2(1, 0);
    velocity = {};
    MoveTo(Within(Range(),
                  content->Object().LocalPosition() + direction * notches * WHEEL_UNITS_PER_NOTCH));
}

void ScrollView::OnPress(Vector2 point) {
    held = true;
    velocity = {};
    grabPoint = point;
}

void ScrollView::OnDrag(Vector2 point) {
    if (!content) {
        return;
    }
    const bool begins = !std::exchange(dragging, true);
    if (begins) {
        // Taken at the first drag and not at the press, so a move made from code in between is not
        // undone.
        grabbedAt = content->Object().LocalPosition();
    }
    const Vector2 wanted = grabbedAt + point - grabPoint;
    const Vector2 inRange = Within(Range(), wanted);
    const Vector2 pull = wanted - inRange;
    // Past an end the content follows at half speed at first and ever more slowly, and never
    // reaches MAX_OVERSHOOT: a pull of 280 shows as 280 * 140 / 560 = 70.
    MoveTo(inRange + pull * MAX_OVERSHOOT / (glm::abs(pull) + 2 * MAX_OVERSHOOT));
    if (begins) {
        onDragBegan.Raise();
    }
}

void ScrollView::OnRelease() {
    held = false;
    if (!inertia) {
        velocity = {};
    }
    if (std::exchange(dragging, false)) {
        onDragEnded.Raise();
    }
}

void ScrollView::Glide() {
    Vector2 position = content->Object().LocalPosition() + velocity * Time::RealDelta();
    const Vector2 inRange = Within(Range(), position);
    for (int axis = 0; axis < 2; ++axis) {
        const float overshoot = position[axis] - inRange[axis];
        velocity[axis] *= overshoot == 0 ? VELOCITY_KEPT : VELOCITY_KEPT_PAST_END;
        if (std::abs(velocity[axis]) < REST_SPEED) {
            velocity[axis] = 0;
        }
        // An overshoot of 100 becomes 80, then 64, until less than REST_DISTANCE is left and the
        // content lands exactly on its end. This also runs without velocity, so content left out
        // of range by a resize comes back.
        const float left = std::clamp(overshoot * (1 - SPRING_BACK), -MAX_OVERSHOOT, MAX_OVERSHOOT);
        position[axis] = inRange[axis] + (std::abs(left) < REST_DISTANCE ? 0 : left);
    }
    MoveTo(position);
}

void ScrollView::OnLateFrame() {
    if (!content) {
        return;
    }
    if (!held) {
        Glide();
    }
    const Vector2 position = content->Object().LocalPosition();
    const Vector2 moved = position - std::exchange(lastPosition, position);
    if (dragging) {
        // A running average, so one uneven step does not decide the throw, and a finger that rests
        // before letting go brings it down towards zero. From rest, a drag at 1000 units a second
        // gives 350 after one step and 577.5 after two.
        velocity = Lerp(velocity, moved * Axes() / Time::RealDelta(), NEWEST_DRAG_WEIGHT);
    }
    if (moved != Vector2()) {
        onMoved.Raise(NormalizedPosition());
    }
}

void ScrollView::Modify(DrawState& state) const {
    Control::Modify(state);
    if (const Widget* window = Object().Get<Widget>()) {
        state.ClipTo(Object(), window->LocalRect());
    }
}
