/*
 * Places rectangles relative to the nearest widget above. Anchors, pivot and extent are stored,
 * while sizes are worked out on demand from the parent's rectangle. The object's position is
 * stored too, so it has to be corrected when that rectangle changes: `Settle` does this for one
 * widget and `SettleBelow` for its descendants. `Apply` is the common end of the placing methods.
 */
#include "engine/ui/widget.h"

#include "engine/render/geometry.h"
#include "engine/render/screen.h"

Widget& Widget::Create(SceneObject& parent, std::string_view name) {
    return parent.AddChild(name).Add<Widget>().SetAnchoredPosition({});
}

Widget& Widget::Of(SceneObject& object) {
    return object.GetOrAdd<Widget>();
}

Widget& Widget::Place(Vector2 anchor, Vector2 offset, Vector2 newSize) {
    anchorMin = anchorMax = pivot = anchor;
    extent = newSize;
    return Apply(offset);
}

Widget& Widget::Fill(Insets margins) {
    return Stretch(Anchor::BOTTOM_LEFT, Anchor::TOP_RIGHT, margins);
}

Widget& Widget::Stretch(Vector2 minAnchor, Vector2 maxAnchor, Insets margins) {
    anchorMin = glm::min(minAnchor, maxAnchor);
    anchorMax = glm::max(minAnchor, maxAnchor);
    // For a 90-unit top bar with a centred pivot, the bottom margin is -90, so the extent is (0,
    // 90) and the offset (0, -90 + 45): the pivot lies 45 below the parent's top edge.
    extent = -Vector2(margins.left + margins.right, margins.bottom + margins.top);
    return Apply(Vector2(margins.left, margins.bottom) + extent * pivot);
}

Widget& Widget::SetAnchor(Vector2 anchor) {
    // Both values are read before the anchors change, because they depend on them.
    const Vector2 offset = AnchoredPosition();
    extent = Size();
    anchorMin = anchorMax = anchor;
    return Apply(offset);
}

Widget& Widget::SetPivot(Vector2 newPivot) {
    const Vector2 offset = AnchoredPosition();
    pivot = newPivot;
    return Apply(offset);
}

Vector2 Widget::Size() const {
    return LocalRect().Size();
}

Widget& Widget::SetSize(Vector2 newSize) {
    const Rect parentRect = ParentRect();
    Settle(parentRect);
    // With anchors 0 and 1 in a parent 600 wide, a width of 500 is stored as -100.
    extent = newSize - parentRect.Size() * (anchorMax - anchorMin);
    SettleBelow(Object(), RectIn(parentRect));
    return *this;
}

Vector2 Widget::AnchoredPosition() const {
    return Object().LocalPosition() - AnchorPointIn(ParentRect());
}

Widget& Widget::SetAnchoredPosition(Vector2 offset) {
    Settle(ParentRect());
    Object().SetLocalPosition(anchorPoint + offset);
    return *this;
}

Vector2 Widget::ToLocalPosition(Vector2 anchoredPosition) const {
    return AnchorPointIn(ParentRect()) + anchoredPosition;
}

Rect Widget::LocalRect() const {
    // With both anchors on one point the parent's size cancels out, which saves the walk up the
    // tree.
    return RectIn(anchorMin == anchorMax ? Rect() : ParentRect());
}

Rect Widget::WorldBounds() const {
    return BoundsOf(LocalRect(), Object().WorldTransform());
}

void Widget::OnLateFrame() {
    if (settledUnder.Get() != Object().Parent()) {
        Apply(AnchoredPosition());
    }
}

Rect Widget::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    const Widget* above = parent ? parent->GetInParents<Widget>() : nullptr;
    return above ? above->LocalRect() : Screen::CanvasRect();
}

Vector2 Widget::AnchorPointIn(const Rect& parentRect) const {
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect Widget::RectIn(const Rect& parentRect) const {
    const Vector2 size = parentRect.Size() * (anchorMax - anchorMin) + extent;
    return AroundPivot(glm::max(size, 0.0f), pivot);
}

Widget& Widget::Apply(Vector2 anchoredPosition) {
    SetAnchoredPosition(anchoredPosition);
    SettleBelow(Object(), LocalRect());
    return *this;
}

void Widget::Settle(const Rect& parentRect) {
    const Vector2 point = AnchorPointIn(parentRect);
    // Moves the object along with its anchor: when a centred parent grows from 400 to 600 wide, a
    // right anchor goes from 200 to 300 and the object moves by 100. The first time, or under a
    // new parent, there is no earlier point to compare with, so the new one is only recorded.
    if (settled && settledUnder.Get() == Object().Parent() && point != anchorPoint) {
        Object().SetLocalPosition(Object().LocalPosition() + point - anchorPoint);
    }
    anchorPoint = point;
    settledUnder = Object().Parent();
    settled = true;
}

void Widget::SettleBelow(SceneObject& object, const Rect& rect) {
    for (SceneObject* child : object.Children()) {
        Widget* widget = child->Get<Widget>();
        if (!widget) {
            // A plain object has no rectangle, so the widgets below it measure against the same
            // one.
            SettleBelow(*child, rect);
            continue;
        }
        widget->Settle(rect);
        SettleBelow(*child, widget->RectIn(rect));
    }
}
