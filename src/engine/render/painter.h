// Turns a scene into triangles and gathers them into batches, touching no graphics device. There is
// one blend mode, for premultiplied colours; light is added by giving it an alpha of 0. So only a
// change of texture or clip starts a new batch.
#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/draw_list.h"
#include "engine/render/geometry.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

/// The vertex colour for a straight colour.
Rgba Ink(Color color, bool additive = false);

struct Vertex {
    /// In the view as it is handed in; in pixels once it is batched.
    Vector2 position;
    Rgba ink;
    Vector2 uv;
};

struct Batch {
    Texture* texture;
    /// In the view.
    Rect clip;
    int firstVertex;
    int vertexCount;
};

class Painter {
public:
    /// Replaces the batches with those of the scene as it is now.
    void PaintScene();
    std::span<const Batch> Batches() const { return batches; }
    /// Three to a triangle.
    std::span<const Vertex> Vertices() const { return vertices; }

    /// A patch that is white all over, for plain colours.
    static Patch Solid();

    /// Whether anything within these bounds in the view could be seen.
    bool CanSee(const Rect& bounds) const { return bounds.Overlaps(clip); }
    void Triangle(Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c);
    void Quad(const Patch& patch, const Corners& corners, Rgba ink) {
        Quad(patch, corners, ink, ink);
    }
    void Quad(const Patch& patch, const Corners& corners, Rgba bottom, Rgba top);

    /// Stretches a picture over `rect`, but for the sprite's nine-slice borders, and shows the part
    /// that lies within `crop`.
    void Sliced(const Patch& patch, const Sprite& sprite, const Rect& rect, const Rect& crop,
                const Affine& toView, Rgba ink);
    /// Stretches a picture over `rect` and shows the part that lies within `crop`.
    void Cropped(const Patch& patch, const Rect& rect, const Rect& crop, const Affine& toView,
                 Rgba ink);
    /// Shows the wedge of a picture that a clock's hand sweeps from twelve in `turns`, which are
    /// negative to go backwards.
    void Wedge(const Patch& patch, const Rect& rect, float turns, const Affine& toView, Rgba ink);

private:
    void PaintItems();

    std::vector<DrawItem> items;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
    Rect clip;
    Affine viewToPixels;
};
