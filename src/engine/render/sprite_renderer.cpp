/*
 * Draws a sprite whole, in pieces or as tiles, then lays a tinted silhouette over it while it
 * flashes. `Draw` works in canvas units and `WorldBounds` in world units, but both start from
 * `Size` and mirror the same way. Tiles may themselves be made of pieces, so the tile path hands
 * each cell on to the piece path.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_data.h"

namespace {

// Mirrors about the origin, where the pivot lies. It must stand rightmost in a product, so that it
// acts before the object's own transform.
Affine Flip(const SpriteRenderer& renderer) {
    return Scaling({renderer.flipX ? -1 : 1, renderer.flipY ? -1 : 1});
}

/// Lays each piece of a picture baked in pieces where it was in the picture, which `place` stands
/// for, and shows what lies within `crop`. Pieces outside `seen` are left out.
void PaintPieces(Painter& painter, const SpriteData& data, const Rect& place, const Rect& crop,
                 const Rect& seen, const Affine& toView, Rgba ink) {
    const Vector2 perPixel = place.Size() / Vector2(data.pixelSize);
    for (const SpriteData::Piece& piece : data.pieces) {
        // The picture's pixels run down from its top left.
        const Vector2 from(piece.at);
        const Vector2 to = from + Vector2(piece.pixelSize);
        // Turns y over: in a picture 100 high placed from 0 to 100, a piece 30 high at row 20
        // covers 50 to 80.
        const Rect area{{place.min.x + from.x * perPixel.x, place.max.y - to.y * perPixel.y},
                        {place.min.x + to.x * perPixel.x, place.max.y - from.y * perPixel.y}};
        if (area.Overlaps(seen)) {
            painter.Cropped(Patch::Of(*data.page, piece.topLeft, piece.pixelSize), area, crop,
                            toView, ink);
        }
    }
}

void PaintTiles(Painter& painter, const SpriteRenderer& renderer, const Patch& patch,
                const Rect& rect, const Rect& seen, const Affine& toView, Rgba ink) {
    const Vector2 tile = renderer.sprite.Size();
    // Only the fraction counts, so an offset of 2.25 acts as 0.25 and one of -0.25 as 0.75.
    const Vector2 origin = rect.min + glm::fract(renderer.tileOffset) * tile;
    // The first cell may be -1, which fills the gap that the offset opens. With tiles of 100, an
    // offset of 0.25 and 0 to 200 in view, cells -1 to 1 start at -75, 25 and 125, and the crop
    // trims them.
    const glm::ivec2 first(glm::floor((seen.min - origin) / tile));
    const glm::ivec2 end(glm::ceil((seen.max - origin) / tile));
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Rect cell{origin + Vector2(x, y) * tile, origin + Vector2(x + 1, y + 1) * tile};
            if (const SpriteData* data = renderer.sprite.Data(); !data->pieces.empty()) {
                PaintPieces(painter, *data, cell, rect, seen, toView, ink);
            } else {
                painter.Cropped(patch, cell, rect, toView, ink);
            }
        }
    }
}

}  // namespace

Vector2 SpriteRenderer::Size() const {
    return size.value_or(sprite.Size() / CANVAS_UNITS_PER_WORLD_UNIT);
}

Rect SpriteRenderer::WorldBounds() const {
    return BoundsOf(AroundPivot(Size(), sprite.Pivot()), Object().WorldTransform() * Flip(*this));
}

void SpriteRenderer::Draw(Painter& painter, const DrawState& state) {
    const SpriteData* data = sprite.Data();
    if (!data) {
        return;
    }
    const Affine toView = state.ToView(Object()) * Flip(*this);
    const Rect rect = AroundPivot(Size() * CANVAS_UNITS_PER_WORLD_UNIT, data->pivot);
    const auto paint = [&](const Patch& patch, Color tint) {
        if (!tiled && !data->pieces.empty()) {
            PaintPieces(painter, *data, rect, rect, rect, toView, Ink(tint, additive));
            return;
        }
        if (!tiled) {
            painter.Sliced(patch, sprite, rect, rect, toView, Ink(tint, additive));
            return;
        }
        // Brings the clip back into the sprite's own space, so the number of tiles depends on what
        // is in view and not on the size of the whole area.
        const Rect seen = Intersection(rect, BoundsOf(state.clip, toView.Inverse()));
        if (HasArea(seen)) {
            PaintTiles(painter, *this, patch, rect, seen, toView, Ink(tint, additive));
        }
    };
    paint(data->Whole(), state.tint);
    // Pictures in pieces are backdrops, which never flash.
    if (flash > 0 && data->pieces.empty()) {
        // The object's own alpha counts too, so a flash of 0.5 on a half-faded object covers at
        // 0.25 when `flashColor` is opaque.
        paint(data->Variant(SpriteVariant::Silhouette),
              flashColor.WithAlpha(flashColor.a * flash * state.tint.a));
    }
}
