#include "engine/render/graphics.h"

#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"

namespace {

/// How long a page that only earlier scenes drew is kept, in case this one wants it too.
constexpr double KEEP_SECONDS = 5;
/// How long a page that this scene drew and then left alone is kept: long enough for the next wave
/// of a kind or an effect seen a minute ago to find it, short enough that a long battle, whose
/// bosses come and go, holds only what it shows.
constexpr double KEEP_IN_SCENE_SECONDS = 90;

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToPixels(const Rect& view) {
    const glm::ivec2 topLeft(glm::round(Screen::CanvasToPixel({view.min.x, view.max.y})));
    const glm::ivec2 bottomRight(glm::round(Screen::CanvasToPixel({view.max.x, view.min.y})));
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

template <class Function>
Function* FindGlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

bool IsOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

/// Keeps the smaller level unused until a picture shrinks below half.
constexpr float SHARPNESS_BIAS = -0.65f;
/// Texels to a pixel beyond which OpenGL takes the smaller level: it does once the level of detail,
/// their logarithm plus the bias, is nearer to 1 than to 0.
const float SHRUNK_TEXELS_PER_PIXEL = std::exp2(0.5f - SHARPNESS_BIAS);

/// The most texels that one pixel of the triangle spans along either axis of the screen.
float TexelsPerPixel(const Vertex& a, const Vertex& b, const Vertex& c, glm::vec2 textureSize) {
    const Vector2 across = b.position - a.position;
    const Vector2 down = c.position - a.position;
    const float area = across.x * down.y - down.x * across.y;
    if (std::abs(area) < 1e-3f) {
        return 0;
    }
    const glm::vec2 texelsAcross = (b.uv - a.uv) * textureSize;
    const glm::vec2 texelsDown = (c.uv - a.uv) * textureSize;
    const glm::vec2 alongX = (texelsAcross * down.y - texelsDown * across.y) / area;
    const glm::vec2 alongY = (texelsDown * across.x - texelsAcross * down.x) / area;
    return std::max(glm::length(alongX), glm::length(alongY));
}

/// Keeps pictures smooth in a small window, which SDL alone cannot. One level is all that the gaps
/// between an atlas's sprites allow, and the bias keeps it unused until they shrink below half.
/// The level is made beforehand, because having OpenGL make it takes as long as decoding the page.
void AddHalfSizeLevel(SDL_Texture* texture, const Pixels& level) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
        return;
    }
    auto* set = FindGlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
    auto* setUnpacking = FindGlFunction<void(GLenum, GLint)>("glPixelStorei");
    auto* define = FindGlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum,
                                       GLenum, const void*)>("glTexImage2D");
    // SDL leaves the row length of its own last upload behind.
    setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
    setUnpacking(GL_UNPACK_ALIGNMENT, 4);
    define(GL_TEXTURE_2D, 1, GL_RGBA8, level.size.x, level.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
           level.values.data());
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, SHARPNESS_BIAS);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    SDL_GL_UnbindTexture(texture);
}

bool CopiesAndClearsTextures() {
    return SDL_GL_ExtensionSupported("GL_ARB_copy_image") &&
           SDL_GL_ExtensionSupported("GL_ARB_clear_texture");
}

/// The OpenGL name of a texture; 0 when it has none.
GLuint NameOf(SDL_Texture* texture) {
    GLint name = 0;
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) == 0) {
        FindGlFunction<void(GLenum, GLint*)>("glGetIntegerv")(GL_TEXTURE_BINDING_2D, &name);
        SDL_GL_UnbindTexture(texture);
    }
    return static_cast<GLuint>(name);
}

/// Keeps a texture of white coverage, such as the glyph atlas, at a byte a texel where SDL would
/// keep four: an intensity texel reads back as that value in all four channels, which is the same
/// premultiplied white. It starts clear, with the top rows of `from`, one of the same kind, if any.
bool StoreAsCoverage(SDL_Texture* texture, glm::ivec2 size, SDL_Texture* from, int fromRows) {
    const GLuint name = NameOf(texture);
    const GLuint fromName = from ? NameOf(from) : 0;
    if (name == 0 || (from && fromName == 0) ||
        SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
        return false;
    }
    auto* define = FindGlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum,
                                       GLenum, const void*)>("glTexImage2D");
    define(GL_TEXTURE_2D, 0, GL_INTENSITY8, size.x, size.y, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE,
           nullptr);
    SDL_GL_UnbindTexture(texture);
    FindGlFunction<void(GLuint, GLint, GLenum, GLenum, const void*)>("glClearTexImage")(
        name, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, nullptr);
    if (from) {
        FindGlFunction<void(GLuint, GLenum, GLint, GLint, GLint, GLint, GLuint, GLenum, GLint,
                            GLint, GLint, GLint, GLsizei, GLsizei, GLsizei)>("glCopyImageSubData")(
            fromName, GL_TEXTURE_2D, 0, 0, 0, 0, name, GL_TEXTURE_2D, 0, 0, 0, 0, size.x, fromRows,
            1);
    }
    return true;
}

void StampCoverage(SDL_Texture* texture, const Texture::Stamp& stamp) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
        return;
    }
    auto* setUnpacking = FindGlFunction<void(GLenum, GLint)>("glPixelStorei");
    setUnpacking(GL_UNPACK_ROW_LENGTH, 0);
    setUnpacking(GL_UNPACK_ALIGNMENT, 1);
    FindGlFunction<void(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum,
                        const void*)>("glTexSubImage2D")(
        GL_TEXTURE_2D, 0, stamp.topLeft.x, stamp.topLeft.y, stamp.size.x, stamp.size.y,
        GL_LUMINANCE, GL_UNSIGNED_BYTE, stamp.shades.data());
    SDL_GL_UnbindTexture(texture);
}

/// Coverage as premultiplied white.
void StampColours(SDL_Texture* texture, const Texture::Stamp& stamp) {
    Pixels pixels(stamp.size);
    std::ranges::transform(stamp.shades, pixels.values.begin(), [](std::uint8_t value) {
        return Rgba{value, value, value, value};
    });
    const SDL_Rect area{stamp.topLeft.x, stamp.topLeft.y, stamp.size.x, stamp.size.y};
    SDL_UpdateTexture(texture, &area, pixels.values.data(), stamp.size.x * sizeof(Rgba));
}

}  // namespace

Graphics::Graphics(SDL_Window& window)
    : renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED)) {
    if (!renderer) {
        throw std::runtime_error(fmt::format(
            "Cannot draw ({}); check that an OpenGL driver is installed.", SDL_GetError()));
    }
    takesHalfSizeLevels = IsOpenGl(renderer.get());
    keepsCoverageInBytes = takesHalfSizeLevels && CopiesAndClearsTextures();
}

Graphics::~Graphics() {
    LoseStamped();
}

void Graphics::ForgetTextures() {
    LoseStamped();
    copies.clear();
    levelsDue.clear();
}

void Graphics::ForgetDrawnTextures() {
    if (keepsCoverageInBytes) {
        return;
    }
    // Only stamped textures are drawn into and kept.
    LoseStamped();
    std::erase_if(copies, [](const auto& entry) {
        const std::shared_ptr<Texture> texture = entry.first.lock();
        return texture && texture->IsStamped();
    });
}

void Graphics::LoseStamped() {
    for (const auto& [held, copy] : copies) {
        if (const std::shared_ptr<Texture> texture = held.lock(); texture && texture->IsStamped()) {
            texture->Lost();
        }
    }
}

glm::ivec2 Graphics::OutputSize() const {
    glm::ivec2 size(0, 0);
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

void Graphics::SetVSync(bool enabled) {
    if (std::exchange(vSync, enabled) != enabled) {
        SDL_RenderSetVSync(renderer.get(), enabled);
    }
}

void Graphics::Clear() {
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    const Color background = Camera::Main() ? Camera::Main()->background : Camera::DEEP_SPACE;
    const Rgba ink = Ink(background);
    const SDL_Rect viewport = ToPixels(Screen::CanvasRect());
    const glm::ivec2 screen = Screen::PixelSize();
    // Filling a rectangle takes a shader of its own, which a window's first frame waits to have
    // compiled; a canvas that covers the screen needs no black around it.
    if (viewport.x <= 0 && viewport.y <= 0 && viewport.x + viewport.w >= screen.x &&
        viewport.y + viewport.h >= screen.y) {
        SDL_SetRenderDrawColor(renderer.get(), ink.r, ink.g, ink.b, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer.get());
        return;
    }
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    SDL_SetRenderDrawColor(renderer.get(), ink.r, ink.g, ink.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer.get(), &viewport);
}

void Graphics::DrawScene() {
    painter.PaintScene();
    PrepareNewPages();
    AddDueLevels();
    Clear();
    for (const Batch& batch : painter.Batches()) {
        const SDL_Rect clip = ToPixels(batch.clip);
        SDL_Texture* texture = CopyOf(*batch.texture);
        if (!texture || SDL_RectEmpty(&clip)) {
            continue;
        }
        const Vertex& first = painter.Vertices()[batch.firstVertex];
        SDL_RenderSetClipRect(renderer.get(), &clip);
        SDL_RenderGeometryRaw(renderer.get(), texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.ink), sizeof(Vertex),
                              &first.uv.x, sizeof(Vertex), batch.vertexCount, nullptr, 0, 0);
    }
    halfSizeLevels.clear();
    UploadOneWarmed();
    DropUnusedCopies();
}

void Graphics::Present() {
    SDL_RenderPresent(renderer.get());
}

void Graphics::Finish() {
    SDL_RenderFlush(renderer.get());
    if (takesHalfSizeLevels) {
        FindGlFunction<void()>("glFinish")();
    }
}

std::optional<Pixels> Graphics::Photograph() {
    const glm::ivec2 size = Screen::PixelSize();
    const TextureHandle target(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0) {
        return std::nullopt;
    }
    DrawScene();
    Pixels pixels(size);
    const int status = SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                            pixels.values.data(), size.x * sizeof(Rgba));
    SDL_SetRenderTarget(renderer.get(), nullptr);
    return status == 0 ? std::optional(std::move(pixels)) : std::nullopt;
}

void Graphics::PrepareNewPages() {
    for (const Batch& batch : painter.Batches()) {
        Texture& texture = *batch.texture;
        if (!texture.IsFixed() || halfSizeLevels.contains(&texture) ||
            copies.contains(texture.weak_from_this())) {
            continue;
        }
        const auto warmed = warming.find(&texture);
        if (warmed == warming.end()) {
            CutFromCopy(texture);
            // A cut is small, and making its level later would mean cutting it again.
            halfSizeLevels[&texture] = Decode(texture, texture.CutFrom() || DrawsShrunk(texture));
            continue;
        }
        halfSizeLevels[&texture] = std::move(warmed->second.decoding);
        warming.erase(warmed);
    }
}

void Graphics::CutFromCopy(Texture& texture) {
    if (const Texture::Cutting* cut = texture.CutFrom()) {
        if (std::optional<Pixels> part = ReadFromCopy(*cut, texture.Size())) {
            cut->change(*part);
            texture.Provide(std::move(*part));
        }
    }
}

Graphics::Decoding Graphics::Decode(Texture& page, bool withHalfSizeLevel) const {
    return std::async(std::launch::async,
                      [&page, wanted = withHalfSizeLevel && takesHalfSizeLevels] {
                          const Pixels& pixels = page.Contents();
                          return wanted ? std::optional(pixels.HalfSize()) : std::nullopt;
                      });
}

bool Graphics::DrawsShrunk(const Texture& texture) const {
    const glm::vec2 size = texture.Size();
    const std::span<const Vertex> vertices = painter.Vertices();
    for (const Batch& batch : painter.Batches()) {
        if (batch.texture != &texture) {
            continue;
        }
        for (int first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount;
             first += 3) {
            if (TexelsPerPixel(vertices[first], vertices[first + 1], vertices[first + 2], size) >
                SHRUNK_TEXELS_PER_PIXEL) {
                return true;
            }
        }
    }
    return false;
}

void Graphics::AddDueLevels() {
    if (!takesHalfSizeLevels) {
        return;
    }
    // Most pages are drawn at their own size or larger and never need one: the level is a quarter
    // again of the page's memory.
    std::vector<const Texture*> weighed;
    for (const Batch& batch : painter.Batches()) {
        Texture& page = *batch.texture;
        if (std::ranges::find(weighed, &page) != weighed.end()) {
            continue;
        }
        weighed.push_back(&page);
        const auto held = copies.find(page.weak_from_this());
        if (held == copies.end() || !held->second.handle || held->second.hasHalfSizeLevel ||
            !page.IsFixed()) {
            continue;
        }
        Copy& copy = held->second;
        const bool shrunk = DrawsShrunk(page);
        if (shrunk && copy.spareLevel) {
            AddHalfSizeLevel(copy.handle.get(), *copy.spareLevel);
            copy.hasHalfSizeLevel = true;
        }
        copy.spareLevel.reset();
        if (shrunk && !copy.hasHalfSizeLevel && !page.CutFrom() && !levelsDue.contains(&page)) {
            levelsDue[&page] = {page.shared_from_this(), Decode(page, true)};
        }
    }
    for (auto due = levelsDue.begin(); due != levelsDue.end();) {
        Warming& making = due->second;
        if (making.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++due;
            continue;
        }
        const std::optional<Pixels> level = making.decoding.get();
        const auto held = copies.find(making.page);
        if (level && held != copies.end() && held->second.handle) {
            AddHalfSizeLevel(held->second.handle.get(), *level);
            held->second.hasHalfSizeLevel = true;
        }
        making.page->Unload();
        due = levelsDue.erase(due);
    }
}

bool Graphics::IsHeldOrDue(Texture& page) const {
    return copies.contains(page.weak_from_this()) || halfSizeLevels.contains(&page) ||
           warming.contains(&page) || std::ranges::any_of(waitingCuts, [&page](const auto& cut) {
               return cut.get() == &page;
           });
}

void Graphics::Warm(std::span<const std::shared_ptr<Texture>> pages) {
    for (const std::shared_ptr<Texture>& page : pages) {
        if (!page || !page->IsFixed() || IsHeldOrDue(*page)) {
            continue;
        }
        if (page->CutFrom()) {
            waitingCuts.push_back(page);
        } else {
            warming[page.get()] = {page, Decode(*page, true)};
        }
    }
}

void Graphics::Adopt(std::shared_ptr<Texture> page, Decoding decoding) {
    if (page && !IsHeldOrDue(*page)) {
        warming[page.get()] = {page, std::move(decoding)};
    }
}

void Graphics::UploadOneWarmed() {
    // Uploading takes a fraction of decoding, but a whole battle's pages at once would still show.
    const auto ready = std::ranges::find_if(warming, [](const auto& entry) {
        const Decoding& decoding = entry.second.decoding;
        return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (ready == warming.end()) {
        CutOneWarmed();
        return;
    }
    const std::shared_ptr<Texture> page = ready->second.page;
    halfSizeLevels[page.get()] = std::move(ready->second.decoding);
    warming.erase(ready);
    CopyOf(*page);
    halfSizeLevels.clear();
}

void Graphics::CutOneWarmed() {
    // One drawn meanwhile is done, and one whose page is not coming would wait for ever.
    std::erase_if(waitingCuts, [this](const std::shared_ptr<Texture>& cut) {
        return copies.contains(cut) || !IsHeldOrDue(*cut->CutFrom()->source);
    });
    const auto ready =
        std::ranges::find_if(waitingCuts, [this](const std::shared_ptr<Texture>& cut) {
            return copies.contains(cut->CutFrom()->source);
        });
    if (ready == waitingCuts.end()) {
        return;
    }
    const std::shared_ptr<Texture> cut = *ready;
    waitingCuts.erase(ready);
    CutFromCopy(*cut);
    warming[cut.get()] = {cut, Decode(*cut, true)};
}

bool Graphics::CopyInto(SDL_Texture* target, SDL_Texture* source, const SDL_Rect& area,
                        const std::function<bool()>& then) {
    SDL_Texture* const shownTarget = SDL_GetRenderTarget(renderer.get());
    if (SDL_SetRenderTarget(renderer.get(), target) != 0) {
        return false;
    }
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    bool done = SDL_RenderClear(renderer.get()) == 0;
    if (source) {
        // Taken as it is, one texel to a pixel, so the premultiplied colours come through
        // unchanged.
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        const SDL_Rect to{0, 0, area.w, area.h};
        done = done && SDL_RenderCopy(renderer.get(), source, &area, &to) == 0;
        SDL_SetTextureBlendMode(source, PremultipliedBlend());
    }
    done = done && (!then || then());
    SDL_SetRenderTarget(renderer.get(), shownTarget);
    return done;
}

std::optional<Pixels> Graphics::ReadFromCopy(const Texture::Cutting& cut, glm::ivec2 size) {
    SDL_Texture* source = HeldCopy(cut.source);
    const TextureHandle target(source ? SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                          SDL_TEXTUREACCESS_TARGET, size.x, size.y)
                                      : nullptr);
    if (!target) {
        return std::nullopt;
    }
    Pixels part(size);
    const bool done =
        CopyInto(target.get(), source, {cut.topLeft.x, cut.topLeft.y, size.x, size.y}, [&] {
            return SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                        part.values.data(),
                                        size.x * static_cast<int>(sizeof(Rgba))) == 0;
        });
    return done ? std::optional(std::move(part)) : std::nullopt;
}

SDL_Texture* Graphics::HeldCopy(const std::shared_ptr<Texture>& texture) const {
    const auto found = copies.find(texture);
    return found == copies.end() ? nullptr : found->second.handle.get();
}

void Graphics::Stamp(Copy& copy, Texture& texture, bool isNew) {
    Texture::Stamps given = texture.TakeStamps();
    if (isNew) {
        const glm::ivec2 size = texture.Size();
        copy.handle.reset(SDL_CreateTexture(
            renderer.get(), SDL_PIXELFORMAT_RGBA32,
            keepsCoverageInBytes ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_TARGET, size.x,
            size.y));
        if (!copy.handle) {
            Log::Error("A texture could not be made: {}", SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(copy.handle.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(copy.handle.get(), SDL_ScaleModeLinear);
        SDL_Texture* from = given.grownFrom ? HeldCopy(given.grownFrom) : nullptr;
        if (given.grownFrom && !from) {
            // What it grew from is gone, so its owner draws it all again.
            texture.Lost();
            given = texture.TakeStamps();
        }
        const glm::ivec2 fromSize = from ? given.grownFrom->Size() : glm::ivec2(0, 0);
        const bool started =
            keepsCoverageInBytes
                ? StoreAsCoverage(copy.handle.get(), size, from, fromSize.y)
                : CopyInto(copy.handle.get(), from, {0, 0, fromSize.x, fromSize.y});
        if (!started) {
            Log::Error("A texture could not be made: {}", SDL_GetError());
            copy.handle.reset();
        }
    }
    if (!copy.handle) {
        return;
    }
    for (const Texture::Stamp& stamp : given.stamps) {
        keepsCoverageInBytes ? StampCoverage(copy.handle.get(), stamp)
                             : StampColours(copy.handle.get(), stamp);
    }
}

SDL_Texture* Graphics::CopyOf(Texture& texture) {
    const auto [entry, isNew] = copies.try_emplace(texture.weak_from_this());
    Copy& copy = entry->second;
    copy.usedAt = Time::PreciseRealNow();
    copy.usedInScene = Scenes::LoadCount();
    if (texture.IsStamped()) {
        Stamp(copy, texture, isNew);
        return copy.handle.get();
    }
    if (!isNew) {
        return copy.handle.get();
    }
    copy.handle.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                        SDL_TEXTUREACCESS_STATIC, texture.Size().x,
                                        texture.Size().y));
    if (!copy.handle) {
        Log::Error("A texture could not be made: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy.handle.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(copy.handle.get(), SDL_ScaleModeLinear);
    const auto halfSize = halfSizeLevels.find(&texture);
    const std::optional<Pixels> level =
        halfSize == halfSizeLevels.end() ? std::nullopt : halfSize->second.get();
    const Pixels& pixels = texture.Contents();
    SDL_UpdateTexture(copy.handle.get(), nullptr, pixels.values.data(),
                      pixels.size.x * static_cast<int>(sizeof(Rgba)));
    if (level && DrawsShrunk(texture)) {
        AddHalfSizeLevel(copy.handle.get(), *level);
        copy.hasHalfSizeLevel = true;
    } else if (level) {
        // Uploaded ahead of its first draw, which decides.
        copy.spareLevel = std::move(level);
    }
    if (texture.IsFixed()) {
        texture.Unload();
    }
    return copy.handle.get();
}

void Graphics::DropUnusedCopies() {
    std::vector<std::shared_ptr<Texture>> lost;
    const std::size_t dropped = std::erase_if(copies, [&lost](const auto& entry) {
        const Copy& copy = entry.second;
        const double idle = Time::PreciseRealNow() - copy.usedAt;
        const bool leftBehind =
            idle > (copy.usedInScene == Scenes::LoadCount() ? KEEP_IN_SCENE_SECONDS : KEEP_SECONDS);
        if (std::shared_ptr<Texture> texture = entry.first.lock();
            leftBehind && texture && texture->IsStamped()) {
            lost.push_back(std::move(texture));
        }
        return entry.first.expired() || leftBehind;
    });
    for (const std::shared_ptr<Texture>& texture : lost) {
        texture->Lost();
    }
    if (dropped > 0) {
        // A scene's pages go a few seconds after it, with the small blocks that it left in the
        // heap, among them the device's own; glibc keeps those pages resident below live blocks,
        // and in every thread's heap, until it is asked to give them back.
        malloc_trim(0);
    }
}
