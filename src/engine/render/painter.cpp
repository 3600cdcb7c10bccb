/*
 * Gathers the scene's drawables into one list of vertices and a list of batches that index into
 * it. Each drawable is called with its own clip in force, and its shapes all end up in `Triangle`,
 * which converts positions to pixels and decides whether the last batch can go on. Glyphs may be
 * added to the shared atlas while drawing, so the whole list can be painted a second time.
 */
#include "engine/render/painter.h"

#include <algorithm>

#include "engine/render/glyph_atlas.h"
#include "engine/render/screen.h"

namespace {

/// The four lines that cut one axis of a nine-slice: where they are drawn, and where they lie in
/// the picture.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> fraction;
};

// Borders keep their natural size until they no longer fit, and then shrink in proportion. Borders
// of 8 and 12 on a span from 0 to 10 are squeezed by half, giving cuts at 0, 4, 4 and 10. The
// fractions are not squeezed, so the whole border of the picture still shows.
Cuts CutAxis(float from, float to, float lowBorder, float highBorder, float natural) {
    const float borders = lowBorder + highBorder;
    const float squeeze = borders > 0 ? std::min(1.0f, (to - from) / borders) : 1;
    return {{from, from + lowBorder * squeeze, to - highBorder * squeeze, to},
            {0, lowBorder / natural, 1 - highBorder / natural, 1}};
}

float Unit(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;  // Also turns NaN into 0.
}

// Expects 0 to 1, as `Unit` gives; the half rounds to the nearest byte.
std::uint8_t ToByte(float unit) {
    return static_cast<std::uint8_t>(unit * 255 + 0.5f);
}

}  // namespace

// Colour is scaled by alpha even when additive, so a fading light still dims. Red 1, green 0.5 and
// alpha 0.5 give 128, 64 and 128, or an alpha byte of 0 when additive.
Rgba Ink(Color color, bool additive) {
    const float alpha = Unit(color.a);
    return {ToByte(Unit(color.r) * alpha), ToByte(Unit(color.g) * alpha),
            ToByte(Unit(color.b) * alpha), ToByte(additive ? 0 : alpha)};
}

void Painter::PaintScene() {
    const float scale = Screen::PixelsPerCanvasUnit();
    // The view's y runs up and the pixels' y runs down, hence the minus.
    viewToPixels = {{scale, 0}, {0, -scale}, Screen::CanvasToPixel({})};
    CollectDrawItems(items);
    GlyphAtlas& glyphs = GlyphAtlas::Shared();
    const int glyphGeneration = glyphs.Generation();
    PaintItems();
    // `PaintItems` starts its lists afresh, so a second pass replaces the first. There is no
    // third. A drawable's `Draw` can thus run twice in a frame, and one that advanced its own
    // state would do so twice.
    if (glyphs.IsFull()) {
        glyphs.Clear();
        PaintItems();
    } else if (glyphs.Generation() != glyphGeneration) {
        PaintItems();
    }
}

void Painter::PaintItems() {
    vertices.clear();
    batches.clear();
    for (const DrawItem& item : items) {
        clip = item.state.clip;
        if (item.state.tint.a > 0 && HasArea(clip)) {
            Contained("drawing", item.drawable, [&] { item.drawable->Draw(*this, item.state); });
        }
    }
}

Patch Painter::Solid() {
    return GlyphAtlas::Shared().White();
}

void Painter::Triangle(Texture& texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    // Only the last batch is considered, which keeps the drawing order: textures A, A, B, A make
    // three batches.
    const bool continues = !batches.empty() && batches.back().texture == &texture &&
                           batches.back().clip.min == clip.min &&
                           batches.back().clip.max == clip.max;
    if (!continues) {
        batches.push_back({&texture, clip, static_cast<int>(vertices.size()), 0});
    }
    for (const Vertex* vertex : {&a, &b, &c}) {
        vertices.push_back({viewToPixels.Point(vertex->position), vertex->ink, vertex->uv});
    }
    batches.back().vertexCount += 3;
}

// Corners run bottom left, bottom right, top right, top left. The triangles share the diagonal
// from bottom left to top right.
void Painter::Quad(const Patch& patch, const Corners& corners, Rgba bottom, Rgba top) {
    if (!CanSee(BoundsOf(corners))) {
        return;
    }
    const Vertex bottomLeft{corners[0], bottom, patch.bottomLeft};
    const Vertex topRight{corners[2], top, patch.topRight};
    Triangle(*patch.texture, bottomLeft, {corners[1], bottom, patch.At({1, 0})}, topRight);
    Triangle(*patch.texture, bottomLeft, topRight, {corners[3], top, patch.At({0, 1})});
}

void Painter::Cropped(const Patch& patch, const Rect& rect, const Rect& crop, const Affine& toView,
                      Rgba ink) {
    // A rect without area has no overlap with area either, so the division by its size is not
    // reached. A rect from 0 to 10 cropped from 4 on shows the picture from 0.4 to 1.
    const Rect shown = Intersection(rect, crop);
    if (HasArea(shown)) {
        const Rect part{(shown.min - rect.min) / rect.Size(), (shown.max - rect.min) / rect.Size()};
        Quad(patch.Part(part), CornersOf(shown, toView), ink);
    }
}

void Painter::Sliced(const Patch& patch, const Sprite& sprite, const Rect& rect, const Rect& crop,
                     const Affine& toView, Rgba ink) {
    const Insets slice = sprite.Slice();
    if (slice == Insets()) {
        Cropped(patch, rect, crop, toView, ink);
        return;
    }
    const Cuts x = CutAxis(rect.min.x, rect.max.x, slice.left, slice.right, sprite.Size().x);
    const Cuts y = CutAxis(rect.min.y, rect.max.y, slice.bottom, slice.top, sprite.Size().y);
    // Rows go from the bottom up. Cells squeezed to nothing or outside the crop are dropped by
    // `Cropped`.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{{x.fraction[column], y.fraction[row]},
                            {x.fraction[column + 1], y.fraction[row + 1]}};
            const Rect cell{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            Cropped(patch.Part(part), cell, crop, toView, ink);
        }
    }
}

void Painter::Wedge(const Patch& patch, const Rect& rect, float turns, const Affine& toView,
                    Rgba ink) {
    // Within each eighth of a turn the hand runs along one straight edge.
    constexpr float EIGHTH_DEGREES = 45;
    const auto vertexAt = [&](Vector2 fraction) {
        return Vertex{toView.Point(rect.min + rect.Size() * fraction), ink, patch.At(fraction)};
    };
    // Dividing by the larger component pushes the hand out to the edge of a unit square: at 45
    // degrees it lands on a corner. The angle is measured in that square, so in an oblong rect it
    // is stretched along with the picture.
    const auto onEdge = [&](float degrees) {
        const Vector2 hand = Heading(turns > 0 ? -degrees : degrees);
        return vertexAt(0.5f + hand * 0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
    };
    // More than a whole turn counts as one. A sweep of 0.3 turns is 108 degrees, drawn as
    // triangles of 45, 45 and 18.
    const float sweep = Unit(std::abs(turns)) * 360;
    for (float from = 0; from < sweep; from += EIGHTH_DEGREES) {
        Triangle(*patch.texture, vertexAt(Vector2(0.5f)), onEdge(from),
                 onEdge(std::min(from + EIGHTH_DEGREES, sweep)));
    }
}
