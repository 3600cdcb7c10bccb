// The one texture that all text is drawn from, filled as glyphs are first needed. It also holds a
// white texel, so that plain colours share a batch with text.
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

private:
    GlyphAtlas();

    GlyphImage Store(const Coverage& coverage);

    std::shared_ptr<Texture> texture;
    std::map<GlyphKey, GlyphImage> images;
    /// Glyphs fill shelves from left to right, top to bottom.
    glm::ivec2 cursor{0, 0};
    int shelfHeight = 0;
    bool full = false;
};
