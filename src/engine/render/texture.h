// A page of premultiplied pixels that triangles are cut from. It can be named, measured and batched
// by without being loaded; the display fetches the pixels when it first draws with them. Loading,
// cutting and unloading may happen on several threads at once.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/math/rect.h"
#include "engine/render/pixels.h"

class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct Rows {
        int first = 0;
        int end = 0;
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
    /// One whose owner keeps its pixels in a smaller form of its own and makes them a band of rows
    /// at a time, when the device takes them. It may change; nothing of it is held here.
    Texture(glm::ivec2 dimensions, std::function<Pixels(Rows)> rowMaker)
        : size(dimensions), makeRows(std::move(rowMaker)) {}
    Texture(glm::ivec2 dimensions, Cutting cut);

    glm::ivec2 Size() const { return size; }
    /// Of one made by rows, they are all made and held from then on.
    Pixels& Contents();
    /// The rows from `first` to `end`, at the texture's full width.
    Pixels MakeRows(Rows rows);
    bool IsMadeByRows() const { return static_cast<bool>(makeRows); }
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
    /// Its pixels are white, each as opaque as it is bright, so that the device may keep one byte
    /// of a texel where it would keep four.
    bool IsCoverage() const { return coverage; }
    void MarkCoverage() { coverage = true; }

    void MarkChanged(Rows rows);
    /// The rows changed since the last call.
    std::optional<Rows> TakeChanges();

private:
    glm::ivec2 size;
    std::mutex loading;
    std::function<Pixels()> load;
    std::function<Pixels(Rows)> makeRows;
    std::optional<Cutting> cutting;
    std::optional<Pixels> pixels;
    std::optional<Rows> changes;
    bool coverage = false;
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
