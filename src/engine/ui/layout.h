// Rows, columns and grids. A layout places the active child widgets of its object inside that
// object's own widget, in sibling order, at the end of every step in which they have changed.
#pragma once

#include <vector>

#include "engine/ui/widget.h"

class Layout : public Component {
public:
    Insets padding;
    /// Where the children sit when there is room to spare.
    Vector2 alignment = Anchor::CENTRE;
    /// Resizes the layout's own widget to its children: a row's width, a column's or grid's height.
    bool fitContent = false;

    /// Places the children now, inner layouts first. Works while the object is off. Call it after
    /// changing the settings of a layout that is already on show.
    void Arrange();
    /// Does that for every layout at or below an object.
    static void ArrangeAll(SceneObject& root);

    void OnEnable() override;
    void OnLateFrame() override { ArrangeIfChanged(); }

protected:
    struct Item {
        Widget* widget;
        Vector2 size;

        bool operator==(const Item&) const = default;
    };

    virtual void Place(Widget& frame, std::span<const Item> items) = 0;
    /// The frame's rectangle less the padding.
    Rect Inner(const Widget& frame) const;
    static void PutTopLeft(Widget& child, Vector2 corner);

private:
    void ArrangeIfChanged();
    void ArrangeOwn();
    void Gather(std::vector<Item>& items) const;

    /// The frame and the children as they were last placed; only ever compared.
    std::vector<Item> placed;
};

/// What rows and columns have in common.
class LinearLayout : public Layout {
public:
    float spacing = 0;
    /// Makes the children as tall as the row, or as wide as the column.
    bool fillAcross = false;
    /// Shares the row's width, or the column's height, equally between the children.
    bool shareEqually = false;

protected:
    LinearLayout(int mainAxis, float gap) : spacing(gap), axis(mainAxis) {}
    void Place(Widget& frame, std::span<const Item> items) override;

private:
    int axis;
};

/// Left to right.
class RowLayout final : public LinearLayout {
public:
    explicit RowLayout(float gap = 0) : LinearLayout(0, gap) {}
};

/// Top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    explicit ColumnLayout(float gap = 0) : LinearLayout(1, gap) { alignment = Anchor::TOP; }
};

/// Row after row from the top left. Every child is given the cell's size.
class GridLayout final : public Layout {
public:
    GridLayout(Vector2 cell, Vector2 gap = {}, int columnCount = 0)
        : cellSize(cell), spacing(gap), columns(columnCount) {
        alignment = Anchor::TOP;
    }

    Vector2 cellSize;
    Vector2 spacing;
    /// Zero means as many as fit.
    int columns;

protected:
    void Place(Widget& frame, std::span<const Item> items) override;
};
