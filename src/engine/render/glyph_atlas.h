// The one texture that all text is drawn from, filled as glyphs are first needed. It also holds a
// white texel, so that plain colours share a batch with text. It starts a few rows high and grows
// as the glyphs need. Only the graphics device holds it: each glyph is handed over once, and the
// glyphs are rendered again should the device lose it.
#pragma once

#include <map>
#include <memory>

#include "engine/render/fonts.h"
#include "engine/render/texture.h"

enum class GlyphEffect : std::uint8_t { None, Outline, Glow };

struct GlyphKey {
    const Glyph* glyph;
    int pixelSize;
    GlyphEffect effect;
    /// Of the effect, in pixels.
    int radius;

    auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphImage {
    Patch patch;
    /// In pixels from the pen on the baseline, with y up.
    Rect rect;
};

class GlyphAtlas {
public:
    static GlyphAtlas& Shared();

    Patch White() const;
    /// White that fades out towards its top and bottom.
    Patch WhiteBand() const;
    /// Null for a glyph without ink, or when there is no room left.
    const GlyphImage* Find(const GlyphKey& key);
    /// Whether a glyph has been turned away since the last `Clear`.
    bool IsFull() const { return full; }
    void Clear();
    /// Counts the times that patches handed out before have stopped being valid.
    int Generation() const { return generation; }

private:
    GlyphAtlas();

    GlyphImage Store(const Coverage& coverage);
    /// False when the texture is already as tall as it can be.
    bool Grow();

    std::shared_ptr<Texture> texture;
    std::map<GlyphKey, GlyphImage> images;
    /// Glyphs fill shelves from left to right, top to bottom.
    glm::ivec2 cursor{0, 0};
    int shelfHeight = 0;
    bool full = false;
    int generation = 0;
};
