// What the renderer knows about a sprite: its measures and where its pixels are.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

/// Renditions that no multiplied colour can give. Each gets a small texture of its own when first
/// drawn.
enum class SpriteVariant : std::uint8_t { Silhouette, Grey };

struct SpriteData {
    /// A square of a picture that is nearly all empty, baked on its own: only those that hold
    /// something are on the page.
    struct Piece {
        /// In the picture's pixels, from its top left.
        glm::ivec2 at{0, 0};
        glm::ivec2 pixelSize{0, 0};
        /// On the page.
        glm::ivec2 topLeft{0, 0};
    };

    /// Of a picture baked in pieces, not its pixels: draw its pieces.
    Patch Whole() const { return Patch::Of(*page, topLeft, pixelSize); }
    Patch Variant(SpriteVariant variant) const;
    /// The variant's texture, made on first asking. Null for a name that the atlas lacks.
    std::shared_ptr<Texture> VariantTexture(SpriteVariant variant) const;

    std::string name;
    /// Null for a name that the atlas lacks.
    std::shared_ptr<Texture> page;
    glm::ivec2 topLeft{0, 0};
    glm::ivec2 pixelSize{0, 0};
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    Insets slice;
    /// Empty when the picture is whole on its page.
    std::vector<Piece> pieces;
    mutable std::array<std::shared_ptr<Texture>, 2> variants;
};
