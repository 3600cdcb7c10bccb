// The graphics device: it holds copies of the textures in use and draws a painter's batches.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/sdl_handle.h"

class Graphics {
public:
    /// Throws when the window cannot be drawn on.
    explicit Graphics(SDL_Window& window);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics();

    glm::ivec2 OutputSize() const;
    void SetVSync(bool enabled);
    /// Draws the scene, without showing it yet.
    void DrawScene();
    void Present();
    /// Waits until the device has drawn everything asked of it so far.
    void Finish();
    /// Draws the scene at the screen's size, out of sight.
    std::optional<Pixels> Photograph();
    /// After the device has lost them.
    void ForgetTextures();
    /// After the device has lost what was drawn into textures, as some do when they are reset.
    void ForgetDrawnTextures();
    /// How many textures the device holds copies of.
    int HeldTextureCount() const { return static_cast<int>(copies.size()); }
    /// Decodes these pages on threads of their own, ahead of their first draw. Each is uploaded by
    /// the first frame that finds it ready, one a frame. A texture cut from a page waits until the
    /// device holds that page, and is then read from there in a frame that uploads nothing else.
    void Warm(std::span<const std::shared_ptr<Texture>> pages);

    using Decoding = std::future<std::optional<Pixels>>;
    /// Takes a page as `Warm` would, whose decoding, with its smaller level, began before the
    /// device was made.
    void Adopt(std::shared_ptr<Texture> page, Decoding decoding);

private:
    using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;

    struct Copy {
        TextureHandle handle;
        double usedAt = 0;
        int usedInScene = 0;
        bool hasHalfSizeLevel = false;
        /// The smaller level of a page that was uploaded before it was drawn.
        std::optional<Pixels> spareLevel;
    };

    struct Warming {
        std::shared_ptr<Texture> page;
        Decoding decoding;
    };

    void Clear();
    /// Loads the page's pixels on a thread of its own and gives its smaller level, if asked for
    /// one and the device takes it.
    Decoding Decode(Texture& page, bool withHalfSizeLevel) const;
    /// Whether any of this frame's batches draws the texture shrunk enough to use a smaller level.
    bool DrawsShrunk(const Texture& texture) const;
    /// Has the smaller level made for a page that the device holds without one once it is drawn
    /// shrunk, and adds the levels that are ready.
    void AddDueLevels();
    bool IsHeldOrDue(Texture& page) const;
    void UploadOneWarmed();
    /// Reads the first waiting cut whose page the device holds, and has it uploaded later.
    void CutOneWarmed();
    /// Gives a texture cut from a page that the device holds its pixels from there.
    void CutFromCopy(Texture& texture);
    /// Decodes the pages that this frame is the first to draw side by side, each drawn shrunk with
    /// the smaller level that keeps it smooth.
    void PrepareNewPages();
    /// A texture cut from a page that the device already holds is read from there, which takes a
    /// fraction of decoding the page again. Null when it is not held.
    std::optional<Pixels> ReadFromCopy(const Texture::Cutting& cut, glm::ivec2 size);
    SDL_Texture* CopyOf(Texture& texture);
    /// Makes the device's copy of a stamped texture, and gives it the stamps not yet taken.
    void Stamp(Copy& copy, Texture& texture, bool isNew);
    /// Null when the device does not hold one.
    SDL_Texture* HeldCopy(const std::shared_ptr<Texture>& texture) const;
    /// Copies a part of a texture as it is to the top left of one that can be drawn into, over
    /// transparent black, and then calls `then` while that is still what is drawn into.
    bool CopyInto(SDL_Texture* target, SDL_Texture* source, const SDL_Rect& area,
                  const std::function<bool()>& then = {});
    /// Tells the owners of stamped textures that the device no longer holds them.
    void LoseStamped();
    void DropUnusedCopies();

    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    /// Only OpenGL takes the smaller levels.
    bool takesHalfSizeLevels = false;
    /// OpenGL keeps a stamped texture at a byte a texel, which cannot be drawn into, and so grows
    /// it by copying; other devices keep it in full colour, and grow it by drawing into it.
    bool keepsCoverageInBytes = false;
    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> copies;
    std::map<Texture*, Decoding> halfSizeLevels;
    /// Smaller levels being made for pages that the device already holds.
    std::map<Texture*, Warming> levelsDue;
    std::map<Texture*, Warming> warming;
    std::vector<std::shared_ptr<Texture>> waitingCuts;
    Painter painter;
    bool vSync = false;
};
