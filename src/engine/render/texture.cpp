/*
 * Keeps a texture's pixels, loading them on demand under a lock, and hands stamps on to the device
 * for textures that are drawn piecemeal.
 */
#include "engine/render/texture.h"

#include <utility>

Texture::Texture(glm::ivec2 dimensions, Cutting cut)
    : size(dimensions),
      load([cut, dimensions] {
          Pixels part = cut.source->Cut(cut.topLeft, dimensions);
          cut.change(part);
          return part;
      }),
      cutting(std::move(cut)) {}

Pixels& Texture::Contents() {
    const std::scoped_lock lock(loading);
    if (!pixels) {
        pixels = load();
    }
    return *pixels;
}

Pixels Texture::Cut(glm::ivec2 topLeft, glm::ivec2 cutSize) {
    const std::scoped_lock lock(loading);
    // Freshly loaded pixels are a temporary and go once the part is copied.
    return (pixels ? *pixels : load()).Cut(topLeft, cutSize);
}

void Texture::Unload() {
    const std::scoped_lock lock(loading);
    // Without a loader the pixels could not be had again.
    if (load) {
        pixels.reset();
    }
}

void Texture::Provide(Pixels given) {
    const std::scoped_lock lock(loading);
    pixels = std::move(given);
}

std::shared_ptr<Texture> Texture::Grown(int rows) {
    auto taller = std::make_shared<Texture>(glm::ivec2(size.x, rows), stamper);
    // Rows that no device has taken yet go over as stamps; the others are copied on the device.
    taller->pending = std::exchange(pending, {});
    // Keeps the shorter texture alive until the device takes the new one's stamps.
    if (taken) {
        taller->pending.grownFrom = shared_from_this();
    }
    return taller;
}

Texture::Stamps Texture::TakeStamps() {
    taken = true;
    return std::exchange(pending, {});
}

void Texture::Lost() {
    taken = false;
    if (stamper.lost) {
        stamper.lost();
    }
}

Patch Patch::Of(Texture& texture, glm::ivec2 topLeft, glm::ivec2 size) {
    const Vector2 whole(texture.Size());
    // Pixel rows run down, so the patch's bottom is the larger y.
    return {&texture, Vector2(topLeft.x, topLeft.y + size.y) / whole,
            Vector2(topLeft.x + size.x, topLeft.y) / whole};
}
