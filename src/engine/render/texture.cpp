#include "engine/render/texture.h"

#include <algorithm>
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
        pixels = makeRows ? makeRows({0, size.y}) : load();
    }
    return *pixels;
}

Pixels Texture::MakeRows(Rows rows) {
    if (makeRows) {
        return makeRows(rows);
    }
    return Contents().Cut({0, rows.first}, {size.x, rows.end - rows.first});
}

Pixels Texture::Cut(glm::ivec2 topLeft, glm::ivec2 cutSize) {
    const std::scoped_lock lock(loading);
    return (pixels ? *pixels : load()).Cut(topLeft, cutSize);
}

void Texture::Unload() {
    const std::scoped_lock lock(loading);
    if (load) {
        pixels.reset();
    }
}

void Texture::Provide(Pixels given) {
    const std::scoped_lock lock(loading);
    pixels = std::move(given);
}

void Texture::MarkChanged(Rows rows) {
    const Rows before = changes.value_or(rows);
    changes = {std::min(before.first, rows.first), std::max(before.end, rows.end)};
}

std::optional<Texture::Rows> Texture::TakeChanges() {
    return std::exchange(changes, std::nullopt);
}

Patch Patch::Of(Texture& texture, glm::ivec2 topLeft, glm::ivec2 size) {
    const Vector2 whole(texture.Size());
    return {&texture, Vector2(topLeft.x, topLeft.y + size.y) / whole,
            Vector2(topLeft.x + size.x, topLeft.y) / whole};
}
