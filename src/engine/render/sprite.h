// A picture: a cheap value that names a piece of the baked atlas, or holds a decoded image. Making
// one loads no pixels, so sprites work without a display. An empty sprite draws nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/pixels.h"

struct SpriteData;

/// Distances inwards from the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Insets All(float each) { return {each, each, each, each}; }
    bool operator==(const Insets&) const = default;
};

class Sprite {
public:
    Sprite() = default;
    Sprite(std::string_view name) : Sprite(Named(name)) {}
    Sprite(const char* name) : Sprite(Named(name)) {}
    Sprite(const std::string& name) : Sprite(Named(name)) {}

    /// An unknown name gives an empty sprite that keeps the name, and is added to `MissingNames`.
    static Sprite Named(std::string_view name);
    static bool Exists(std::string_view name);
    /// Every name in the atlas, sorted.
    static std::vector<std::string> Names();
    static const std::vector<std::string>& MissingNames();
    /// From the bytes of a PNG or JPEG file, one pixel to a canvas unit; empty for anything else.
    static Sprite Decode(std::string_view bytes);

    explicit operator bool() const;
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// In canvas units.
    Vector2 Size() const;
    /// Fractions of the size, from the bottom left.
    Vector2 Pivot() const;
    /// The nine-slice borders, in canvas units.
    Insets Slice() const;
    /// Its own pixels, not premultiplied; none for an empty sprite.
    std::optional<Pixels> ToPixels() const;
    /// The bytes of a PNG file; none for an empty sprite.
    std::string ToPng() const;

    /// For the renderer. Null when empty.
    const SpriteData* Data() const { return *this ? data.get() : nullptr; }

private:
    std::shared_ptr<const SpriteData> data;
};
