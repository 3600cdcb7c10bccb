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

void Upload(SDL_Texture* target, Texture& texture, Texture::Rows rows) {
    const SDL_Rect area{0, rows.first, texture.Size().x, rows.end - rows.first};
    if (texture.IsMadeByRows()) {
        const Pixels band = texture.MakeRows(rows);
        SDL_UpdateTexture(target, &area, band.values.data(), band.size.x * sizeof(Rgba));
        return;
    }
    const Pixels& pixels = texture.Contents();
    SDL_UpdateTexture(target, &area, &pixels.At(0, rows.first), pixels.size.x * sizeof(Rgba));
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

/// Keeps a texture of white coverage, such as the glyph atlas, at a byte a texel where SDL would
/// keep four. An intensity texel reads back as that value in all four channels, which is the same
/// premultiplied white, and OpenGL takes the full-colour rows that SDL uploads by their red.
void StoreAsCoverage(SDL_Texture* texture, glm::ivec2 size) {
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) {
        return;
    }
    auto* define = FindGlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum,
                                       GLenum, const void*)>("glTexImage2D");
    define(GL_TEXTURE_2D, 0, GL_INTENSITY8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SDL_GL_UnbindTexture(texture);
}

}  // namespace

Graphics::Graphics(SDL_Window& window)
    : renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED)) {
    if (!renderer) {
        throw std::runtime_error(fmt::format(
            "Cannot draw ({}); check that an OpenGL driver is installed.", SDL_GetError()));
    }
    takesHalfSizeLevels = IsOpenGl(renderer.get());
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

std::optional<Pixels> Graphics::ReadFromCopy(const Texture::Cutting& cut, glm::ivec2 size) {
    const auto found = copies.find(cut.source);
    if (found == copies.end() || !found->second.handle) {
        return std::nullopt;
    }
    SDL_Texture* source = found->second.handle.get();
    SDL_Texture* const shownTarget = SDL_GetRenderTarget(renderer.get());
    const TextureHandle target(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0) {
        return std::nullopt;
    }
    // Taken as it is, one texel to a pixel, so the premultiplied colours come back unchanged.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    const SDL_Rect area{cut.topLeft.x, cut.topLeft.y, size.x, size.y};
    Pixels part(size);
    const bool done =
        SDL_RenderCopy(renderer.get(), source, &area, nullptr) == 0 &&
        SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, part.values.data(),
                             size.x * static_cast<int>(sizeof(Rgba))) == 0;
    SDL_SetTextureBlendMode(source, PremultipliedBlend());
    SDL_SetRenderTarget(renderer.get(), shownTarget);
    return done ? std::optional(std::move(part)) : std::nullopt;
}

SDL_Texture* Graphics::CopyOf(Texture& texture) {
    const auto [entry, isNew] = copies.try_emplace(texture.weak_from_this());
    Copy& copy = entry->second;
    copy.usedAt = Time::PreciseRealNow();
    copy.usedInScene = Scenes::LoadCount();
    std::optional<Texture::Rows> stale = texture.TakeChanges();
    if (isNew) {
        copy.handle.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                            SDL_TEXTUREACCESS_STATIC, texture.Size().x,
                                            texture.Size().y));
        if (!copy.handle) {
            Log::Error("A texture could not be made: {}", SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(copy.handle.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(copy.handle.get(), SDL_ScaleModeLinear);
        // Like the smaller levels, a texture of another kind is OpenGL's alone.
        if (texture.IsCoverage() && takesHalfSizeLevels) {
            StoreAsCoverage(copy.handle.get(), texture.Size());
        }
        stale = {0, texture.Size().y};
    }
    if (!stale || !copy.handle) {
        return copy.handle.get();
    }
    const auto halfSize = halfSizeLevels.find(&texture);
    const std::optional<Pixels> level =
        halfSize == halfSizeLevels.end() ? std::nullopt : halfSize->second.get();
    Upload(copy.handle.get(), texture, *stale);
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
    const std::size_t dropped = std::erase_if(copies, [](const auto& entry) {
        const Copy& copy = entry.second;
        const double idle = Time::PreciseRealNow() - copy.usedAt;
        const bool leftBehind =
            idle > (copy.usedInScene == Scenes::LoadCount() ? KEEP_IN_SCENE_SECONDS : KEEP_SECONDS);
        return entry.first.expired() || leftBehind;
    });
    if (dropped > 0) {
        // A scene's pages go a few seconds after it, with the small blocks that it left in the
        // heap, among them the device's own; glibc keeps those pages resident below live blocks,
        // and in every thread's heap, until it is asked to give them back.
        malloc_trim(0);
    }
}
