// A page of premultiplied pixels that triangles are cut from. It can be named, measured and batched
// by without being loaded; the display fetches the pixels when it first draws with them. Loading,
// cutting and unloading may happen on several threads at once.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/pixels.h"

class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A rectangle of white coverage, a byte a pixel, drawn into a stamped texture.
    struct Stamp {
        glm::ivec2 topLeft{0, 0};
        glm::ivec2 size{0, 0};
        std::vector<std::uint8_t> shades;
    };

    /// What a stamped texture has to give the device: the shorter texture that it grew from, whose
    /// rows it starts with, if the device has not yet copied them, and the stamps since.
    struct Stamps {
        std::shared_ptr<Texture> grownFrom;
        std::vector<Stamp> stamps;
    };

    /// A texture that is a part of another, changed.
    struct Cutting {
        std::shared_ptr<Texture> source;
        glm::ivec2 topLeft{0, 0};
        std::function<void(Pixels&)> change;
    };

    /// The loader is called on first use, and again after `Unload`.
    Texture(glm::ivec2 dimensions, std::function<Pixels()> loader)
        : size(dimensions), load(std::move(loader)) {}
    explicit Texture(Pixels held) : size(held.size), pixels(std::move(held)) {}
    /// The owner of a stamped texture, which draws it again when the device has let it go.
    struct Stamped {
        std::function<void()> lost;
    };

    /// One of white coverage, each texel as opaque as it is bright, that its owner draws stamp by
    /// stamp and that only the graphics device holds: a stamp is let go once the device has it.
    /// The device keeps one byte of a texel where it can.
    Texture(glm::ivec2 dimensions, Stamped owner)
        : size(dimensions), stamper(std::move(owner)), stamped(true) {}
    Texture(glm::ivec2 dimensions, Cutting cut);

    glm::ivec2 Size() const { return size; }
    /// Not of a stamped one.
    Pixels& Contents();
    /// A part of the pixels. Ones that had to be loaded for it are let go again.
    Pixels Cut(glm::ivec2 topLeft, glm::ivec2 cutSize);
    /// One that has a loader never changes.
    bool IsFixed() const { return static_cast<bool>(load); }
    /// Only frees what a loader can bring back.
    void Unload();
    /// Null unless it is cut from another.
    const Cutting* CutFrom() const { return cutting ? &*cutting : nullptr; }
    /// Takes the pixels that the loader would give, had they come another way.
    void Provide(Pixels given);
    bool IsStamped() const { return stamped; }
    void AddStamp(Stamp stamp) { pending.stamps.push_back(std::move(stamp)); }
    /// A taller one that starts with this one's rows.
    std::shared_ptr<Texture> Grown(int rows);
    /// For the device, which holds all of them from then on.
    Stamps TakeStamps();
    /// Forgets what was drawn into it, which is to be drawn again from the start.
    void Restart() { pending = {}; }
    /// The device has let its copy go.
    void Lost();

private:
    glm::ivec2 size;
    std::mutex loading;
    std::function<Pixels()> load;
    Stamped stamper;
    std::optional<Cutting> cutting;
    std::optional<Pixels> pixels;
    Stamps pending;
    /// Whether a device has taken its stamps.
    bool taken = false;
    bool stamped = false;
};

/// A rectangle of a texture.
struct Patch {
    static Patch Of(Texture& texture, glm::ivec2 topLeft, glm::ivec2 size);

    /// The texture coordinates of a point given in fractions from the patch's bottom left.
    Vector2 At(Vector2 fraction) const { return bottomLeft + (topRight - bottomLeft) * fraction; }
    Patch Part(const Rect& fractions) const {
        return {texture, At(fractions.min), At(fractions.max)};
    }

    Texture* texture = nullptr;
    Vector2 bottomLeft;
    Vector2 topRight;
};
