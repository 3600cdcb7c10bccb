/*
 * Places child widgets in rows, columns or grids and places them again when sizes change. Gather
 * takes a snapshot, the frame first and its children after it; the subclass's Place sizes and
 * positions them, and a new snapshot goes into `placed`. At the end of a step a fresh snapshot is
 * compared with `placed`, and only a difference leads to more work. Local y grows upwards, so a
 * top edge is at max.y.
 */
#include "engine/ui/layout.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/math/numbers.h"

namespace {

/// Rounding must not cost a grid a column that fits exactly.
constexpr float FIT_TOLERANCE = 0.01f;

/// The top left corner of a block of that size, aligned inside a rectangle.
Vector2 AlignedTopLeft(const Rect& room, Vector2 size, Vector2 alignment) {
    // The added height turns a bottom left corner into a top left one. A 40x20 block in a 100x50
    // room at (0, 0), aligned (0.5, 1), gets (30, 50).
    return room.min + (room.Size() - size) * alignment + Vector2(0, size.y);
}

Vector2 Total(const Insets& padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

}  // namespace

void Layout::Arrange() {
    ArrangeAll(Object());
}

void Layout::ArrangeAll(SceneObject& root) {
    // Children go first, so that this layout measures inner ones after they have fitted their
    // content. The root itself is not tested for being active.
    for (SceneObject* child : root.Children()) {
        if (child->IsActiveSelf()) {
            ArrangeAll(*child);
        }
    }
    if (Layout* layout = root.Get<Layout>(); layout && layout->IsEnabled()) {
        layout->ArrangeOwn();
    }
}

void Layout::OnEnable() {
    ArrangeOwn();
    // A layout added to an active object gets its settings only after this.
    placed.clear();
}

void Layout::ArrangeIfChanged() {
    static std::vector<Item> current;
    Gather(current);
    if (current == placed) {
        return;
    }
    // Copied before ArrangeOwn, which may resize the frame; if it does, the parent's layout has to
    // place its own children again.
    const Vector2 sizeBefore = current.front().size;
    ArrangeOwn();
    Layout* outer = Object().Parent() ? Object().Parent()->Get<Layout>() : nullptr;
    if (outer && outer->IsLive() && placed.front().size != sizeBefore) {
        outer->ArrangeOwn();
    }
}

void Layout::ArrangeOwn() {
    // An inner layout that is given a new width may answer with a new height.
    constexpr int MAX_PASSES = 2;
    std::vector<Item> items;
    Gather(items);
    for (int pass = 0; pass < MAX_PASSES; ++pass) {
        const auto children = std::span(items).subspan(1);
        Place(*items.front().widget, children);
        // Recorded before the inner layouts answer, so that the comparison below shows whether
        // they changed a size. If they still do in the last pass, `placed` stays out of date and
        // ArrangeIfChanged sees a difference next time.
        Gather(placed);
        for (const Item& child : children) {
            Layout* inner = child.widget->Object().Get<Layout>();
            if (inner && inner->IsEnabled() && child.widget->Size() != child.size) {
                inner->ArrangeOwn();
            }
        }
        Gather(items);
        if (items == placed) {
            return;
        }
    }
}

void Layout::Gather(std::vector<Item>& items) const {
    Widget& frame = Widget::Of(Object());
    items.assign(1, {&frame, frame.Size()});
    for (const SceneObject* child : Object().Children()) {
        Widget* widget = child->IsActiveSelf() ? child->Get<Widget>() : nullptr;
        if (widget && !widget->ignoresLayout) {
            items.push_back({widget, widget->Size()});
        }
    }
}

Rect Layout::Inner(const Widget& frame) const {
    const Rect rect = frame.LocalRect();
    return {rect.min + Vector2(padding.left, padding.bottom),
            rect.max - Vector2(padding.right, padding.top)};
}

void Layout::PutTopLeft(Widget& child, Vector2 corner) {
    const Rect rect = child.LocalRect();
    // The rectangle is relative to the child's origin, so a child spanning (-50, -20) to (50, 20)
    // with its corner at (10, 90) goes to (60, 70). Set the size before calling this.
    child.Object().SetLocalPosition(corner - Vector2(rect.min.x, rect.max.y));
}

void LinearLayout::Place(Widget& frame, std::span<const Item> items) {
    const int across = 1 - axis;
    // The count is unsigned: with no items, size() - 1 would wrap to a huge number.
    const float gaps = items.empty() ? 0 : spacing * (items.size() - 1);
    const Vector2 room = Inner(frame).Size();
    Vector2 block;
    block[axis] = gaps;
    for (const Item& item : items) {
        Vector2 size = item.size;
        size[across] = fillAcross ? room[across] : size[across];
        // With room for 320, spacing 10 and three children, each gets (320 - 20) / 3 = 100.
        size[axis] = shareEqually ? (room[axis] - gaps) / items.size() : size[axis];
        if (size != item.size) {
            item.widget->SetSize(size);
        }
        block[axis] += size[axis];
    }
    if (fitContent) {
        Vector2 size = frame.Size();
        size[axis] = block[axis] + Total(padding)[axis];
        frame.SetSize(size);
    }

    // Measured again, as fitContent may just have resized the frame.
    const Rect inner = Inner(frame);
    float along = AlignedTopLeft(inner, block, alignment)[axis];
    for (const Item& item : items) {
        const Vector2 size = item.widget->Size();
        Vector2 corner = AlignedTopLeft(inner, size, alignment);
        corner[axis] = along;
        PutTopLeft(*item.widget, corner);
        along += (size[axis] + spacing) * (axis == 0 ? 1 : -1);
    }
}

void GridLayout::Place(Widget& frame, std::span<const Item> items) {
    const Vector2 pitch = cellSize + spacing;
    // A row of n cells has only n - 1 gaps, so one gap is added to the width: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3.
    const int fitting = FloorToInt((Inner(frame).Size().x + spacing.x) / pitch.x + FIT_TOLERANCE);
    const int perRow = std::max(1, columns > 0 ? columns : fitting);
    const int count = static_cast<int>(items.size());
    const int rows = count == 0 ? 0 : (count - 1) / perRow + 1;
    // Without items the subtraction would go below zero, hence the lower bound.
    const Vector2 block = glm::max(Vector2(std::min(count, perRow), rows) * pitch - spacing, 0.0f);
    if (fitContent) {
        frame.SetHeight(block.y + Total(padding).y);
    }
    const Vector2 first = AlignedTopLeft(Inner(frame), block, alignment);
    for (int i = 0; i < count; ++i) {
        if (items[i].size != cellSize) {
            items[i].widget->SetSize(cellSize);
        }
        PutTopLeft(*items[i].widget, first + Vector2(i % perRow, -(i / perRow)) * pitch);
    }
}
