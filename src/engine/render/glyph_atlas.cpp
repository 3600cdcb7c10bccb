#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int SIDE_PIXELS = 2048;
/// The device holds the atlas at a byte a texel, 2 KB a row (in full colour, 8 KB, where it is not
/// OpenGL), so it grows a band at a time: a battle's texts in a Latin script fill about 360 rows.
constexpr int ROWS_PER_GROWTH = 128;
constexpr int WHITE_PIXELS = 4;
/// Three passes of a box blur are as good as a Gaussian one.
constexpr int BLUR_PASSES = 3;

Coverage Padded(const Coverage& source, int margin) {
    Coverage padded{source.size + 2 * margin, source.offset - margin};
    padded.values.resize(static_cast<std::size_t>(padded.size.x) * padded.size.y);
    for (int y = 0; y < source.size.y; ++y) {
        std::copy_n(source.values.begin() + y * source.size.x, source.size.x,
                    padded.values.begin() + (y + margin) * padded.size.x + margin);
    }
    return padded;
}

/// The glyph stamped at every offset within a soft-edged disc.
Coverage Thickened(const Coverage& source, int radius) {
    Coverage thick = Padded(source, radius);
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const float weight = std::min(1.0f, radius + 1 - std::hypot(float(dx), float(dy)));
            for (int y = 0; weight > 0 && y < source.size.y; ++y) {
                const std::uint8_t* from = &source.values[y * source.size.x];
                std::uint8_t* to = &thick.values[(y + radius + dy) * thick.size.x + radius + dx];
                for (int x = 0; x < source.size.x; ++x) {
                    to[x] = std::max(to[x], static_cast<std::uint8_t>(from[x] * weight));
                }
            }
        }
    }
    return thick;
}

/// Blurs the rows and writes them out as columns, so that a second call does the other axis.
void BlurAndTranspose(Coverage& coverage, int reach) {
    const glm::ivec2 size = coverage.size;
    std::vector<std::uint8_t> turned(coverage.values.size());
    for (int y = 0; y < size.y; ++y) {
        const auto at = [&](int x) {
            return x >= 0 && x < size.x ? coverage.values[y * size.x + x] : 0;
        };
        int sum = 0;
        for (int x = -reach; x < size.x; ++x) {
            sum += at(x + reach) - at(x - reach - 1);
            if (x >= 0) {
                turned[x * size.y + y] = sum / (2 * reach + 1);
            }
        }
    }
    coverage.values = std::move(turned);
    coverage.size = {size.y, size.x};
}

Coverage Blurred(const Coverage& source, int radius) {
    const int reach = std::max(1, radius / BLUR_PASSES);
    Coverage blurred = Padded(Thickened(source, std::max(1, reach / 3)), reach * BLUR_PASSES);
    for (int pass = 0; pass < 2 * BLUR_PASSES; ++pass) {
        BlurAndTranspose(blurred, reach);
    }
    return blurred;
}

Coverage Render(const GlyphKey& key) {
    Coverage plain = Fonts::Rasterize(*key.glyph, key.pixelSize);
    if (plain.values.empty() || key.effect == GlyphEffect::None) {
        return plain;
    }
    return key.effect == GlyphEffect::Outline ? Thickened(plain, key.radius)
                                              : Blurred(plain, key.radius);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

GlyphAtlas::GlyphAtlas()
    // The atlas lasts as long as the process, so its textures may call it.
    : texture(std::make_shared<Texture>(glm::ivec2(SIDE_PIXELS, ROWS_PER_GROWTH),
                                        Texture::Stamped{[this] { Clear(); }})) {
    Clear();
}

void GlyphAtlas::Clear() {
    ++generation;
    texture->Restart();
    images.clear();
    cursor = {0, 0};
    shelfHeight = 0;
    full = false;
    Store({{WHITE_PIXELS, WHITE_PIXELS},
           {0, 0},
           std::vector<std::uint8_t>(WHITE_PIXELS * WHITE_PIXELS, 255)});
}

Patch GlyphAtlas::White() const {
    return Patch::Of(*texture, glm::ivec2(WHITE_PIXELS / 2 + 1), {0, 0});
}

Patch GlyphAtlas::WhiteBand() const {
    const Vector2 toRim(0, (WHITE_PIXELS + 1) * 0.5f / texture->Size().y);
    const Patch middle = White();
    return {middle.texture, middle.bottomLeft + toRim, middle.topRight - toRim};
}

const GlyphImage* GlyphAtlas::Find(const GlyphKey& key) {
    const auto [entry, isNew] = images.try_emplace(key);
    if (isNew) {
        const Coverage coverage = Render(key);
        if (!coverage.values.empty()) {
            entry->second = Store(coverage);
        }
    }
    return entry->second.patch.texture ? &entry->second : nullptr;
}

bool GlyphAtlas::Grow() {
    const glm::ivec2 size = texture->Size();
    if (size.y >= SIDE_PIXELS) {
        return false;
    }
    const int rows = std::min(size.y + ROWS_PER_GROWTH, SIDE_PIXELS);
    // Texture coordinates are fractions of the height, which the old rows now fill less of.
    const float shrink = static_cast<float>(size.y) / static_cast<float>(rows);
    // A new texture, so that the device makes a new copy of the new size.
    texture = texture->Grown(rows);
    for (auto& [key, image] : images) {
        if (image.patch.texture) {
            image.patch = {texture.get(), image.patch.bottomLeft * Vector2(1, shrink),
                           image.patch.topRight * Vector2(1, shrink)};
        }
    }
    ++generation;
    return true;
}

GlyphImage GlyphAtlas::Store(const Coverage& coverage) {
    // The clear rim is drawn with the glyph, so that its edges fade instead of being cut.
    Coverage rimmed = Padded(coverage, 1);
    const glm::ivec2 size = rimmed.size;
    if (cursor.x + size.x > SIDE_PIXELS) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    while (cursor.y + size.y > texture->Size().y && size.x <= SIDE_PIXELS) {
        if (!Grow()) {
            break;
        }
    }
    if (cursor.y + size.y > texture->Size().y || size.x > SIDE_PIXELS) {
        full = true;
        return {};
    }
    texture->AddStamp({cursor, size, std::move(rimmed.values)});

    // Half a pixel in, where filtering cannot reach a neighbour.
    const Vector2 inset = 0.5f / Vector2(size);
    const Patch patch = Patch::Of(*texture, cursor, size).Part({inset, 1.0f - inset});
    const Vector2 bottomLeft(rimmed.offset.x, -rimmed.offset.y - size.y);
    cursor.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    return {patch, {bottomLeft + 0.5f, bottomLeft + Vector2(size) - 0.5f}};
}
