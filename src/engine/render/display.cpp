#include "engine/render/display.h"

#include <future>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_data.h"
#include "engine/ui/input.h"
#include "engine/ui/text_input.h"

namespace {

constexpr std::string_view ICON_SPRITE = "ui/window_icon";
constexpr glm::ivec2 MIN_WINDOW_SIZE{180, 320};
/// Leaves room for the title bar, and for panels that the desktop does not report.
constexpr float SHARE_OF_DESKTOP = 0.88f;

struct Window {
    Handle<SDL_Window, SDL_DestroyWindow> handle;
    std::optional<Graphics> graphics;
    bool offscreen = false;
    bool minimised = false;
};

// Never destroyed by the end of the process, when the graphics driver may already be gone.
Window& window = *new Window;

struct PageAhead {
    std::shared_ptr<Texture> page;
    Graphics::Decoding decoding;
};

/// The sprites' pages are looked up on a thread as well, since that reads the whole atlas index.
std::vector<std::future<std::vector<PageAhead>>> decodingAhead;

/// Whether video already runs on a driver of the kind asked for.
bool IsVideoRunning(bool offscreen) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return offscreen ? driver == "offscreen" : driver != "offscreen" && driver != "dummy";
}

void StartVideo(bool offscreen) {
    // Started afresh, video would lose the record of the OpenGL driver held below, and leak it.
    if (IsVideoRunning(offscreen)) {
        return;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Left in place, SDL would turn an interrupt into an event that nobody pumps.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        // There can be no Wayland, and its library would print a complaint of its own if asked.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // With no desktop SDL falls back on a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool unseen = driver == "offscreen" || driver == "dummy";
    if (!started || (unseen && !SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        throw std::runtime_error(
            "There is no display to open a window on; start the game from a "
            "desktop, or set DISPLAY.");
    }
    // Held to the end of the process, so that closing the window does not unload the OpenGL
    // driver: its lasting allocations would then look like leaks of the game's. A failure here
    // shows when the window is made.
    SDL_GL_LoadLibrary(nullptr);
}

glm::ivec2 SizeThatFits() {
    const Vector2 canvas(Screen::CANVAS_WIDTH, Screen::MIN_CANVAS_HEIGHT);
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return canvas;
    }
    const Vector2 room = Vector2(desktop.w, desktop.h) * SHARE_OF_DESKTOP / canvas;
    return glm::round(canvas * std::min(room.x, room.y));
}

/// Each page on a thread of its own, with the smaller level that OpenGL takes, as the pages of a
/// frame are decoded when first drawn.
std::vector<PageAhead> DecodePages(const std::vector<std::string>& spriteNames) {
    std::vector<PageAhead> pages;
    for (const std::string& name : spriteNames) {
        const Sprite sprite = Sprite::Exists(name) ? Sprite(name) : Sprite();
        const SpriteData* data = sprite.Data();
        const auto isSeen = [data](const PageAhead& each) { return each.page == data->page; };
        if (data && std::ranges::none_of(pages, isSeen)) {
            const auto decode = [page = data->page] {
                return std::optional(page->Contents().HalfSize());
            };
            pages.push_back({data->page, std::async(std::launch::async, decode)});
        }
    }
    return pages;
}

void AdoptPagesDecodedAhead() {
    for (std::future<std::vector<PageAhead>>& lookingUp : decodingAhead) {
        for (PageAhead& ahead : lookingUp.get()) {
            window.graphics->Adopt(std::move(ahead.page), std::move(ahead.decoding));
        }
    }
    decodingAhead.clear();
}

void OpenWindow(const DisplayOptions& options) {
    glm::ivec2 size = options.size;
    if (size.x <= 0 || size.y <= 0) {
        size = options.offscreen ? Screen::PixelSize() : SizeThatFits();
    }
    window.handle.reset(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window.handle) {
        throw std::runtime_error(fmt::format(
            "Cannot open a window ({}); check that OpenGL works here.", SDL_GetError()));
    }
    window.offscreen = options.offscreen;
    window.graphics.emplace(*window.handle);
    AdoptPagesDecodedAhead();
    Screen::SetPixelSize(window.graphics->OutputSize());
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(window.handle.get(), MIN_WINDOW_SIZE.x, MIN_WINDOW_SIZE.y);
    }
}

void CloseWindow() {
    window.graphics.reset();
    window.handle.reset();
    window.minimised = false;
}

/// On a dense display the mouse is reported in coarser units than pixels.
Vector2 ToPixel(int x, int y) {
    glm::ivec2 units(1, 1);
    SDL_GetWindowSize(window.handle.get(), &units.x, &units.y);
    return Vector2(x, y) * Vector2(Screen::PixelSize()) / Vector2(glm::max(units, 1));
}

/// On a dense display the window is sized in coarser units than pixels.
void Resize(glm::ivec2 pixels) {
    if (window.offscreen) {
        return;
    }
    glm::ivec2 units(1, 1);
    SDL_GetWindowSize(window.handle.get(), &units.x, &units.y);
    const Vector2 unitsPerPixel =
        Vector2(units) / Vector2(glm::max(window.graphics->OutputSize(), 1));
    const glm::ivec2 wanted = glm::round(Vector2(pixels) * unitsPerPixel);
    SDL_SetWindowSize(window.handle.get(), std::max(wanted.x, MIN_WINDOW_SIZE.x),
                      std::max(wanted.y, MIN_WINDOW_SIZE.y));
    Screen::SetPixelSize(window.graphics->OutputSize());
}

void SetMinimised(bool minimised) {
    if (std::exchange(window.minimised, minimised) != minimised) {
        Input::InjectRelease();
        Engine::SetInBackground(minimised);
    }
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Screen::SetPixelSize(window.graphics->OutputSize());
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetMinimised(false);
            break;
    }
}

void Paste() {
    const Handle<char, SDL_free> clipboard(SDL_GetClipboardText());
    std::string text = clipboard ? clipboard.get() : "";
    std::erase_if(text, [](char each) { return each == '\n' || each == '\b'; });
    Input::InjectText(text);
}

std::optional<Key> GameKeyOf(SDL_Keycode key) {
    if (key == SDLK_SPACE) {
        return Key::Space;
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<Key>(static_cast<int>(Key::F1) + (key - SDLK_F1));
    }
    return std::nullopt;
}

void HandleKeyUp(const SDL_KeyboardEvent& event) {
    if (const std::optional<Key> key = GameKeyOf(event.keysym.sym)) {
        Input::InjectKey(*key, false);
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (const std::optional<Key> gameKey = GameKeyOf(key); gameKey && !event.repeat) {
        Input::InjectKey(*gameKey, true);
        return;
    }
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.repeat) {
        Input::InjectBack();
    } else if (key == SDLK_BACKSPACE) {
        Input::InjectText("\b");
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Input::InjectText("\n");
    } else if (key == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        Paste();
    }
}

void HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    if (event.state == SDL_PRESSED) {
        Input::InjectPress(ToPixel(event.x, event.y));
    } else {
        Input::InjectMove(ToPixel(event.x, event.y));
        Input::InjectRelease();
    }
}

void HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Device::RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_RENDER_DEVICE_RESET:
            window.graphics->ForgetTextures();
            break;
        case SDL_RENDER_TARGETS_RESET:
            window.graphics->ForgetDrawnTextures();
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        case SDL_KEYUP:
            HandleKeyUp(event.key);
            break;
        case SDL_TEXTINPUT:
            Input::InjectText(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            Input::InjectMove(ToPixel(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            Input::InjectWheel(event.wheel.preciseY - event.wheel.preciseX);
            break;
    }
}

/// A phone's keyboard should only appear for a text field. Without one, text input stays on: the
/// window system makes no text of a key pressed while it is off, and a player who types straight
/// after tapping a field is ahead of the step that gives the field the keys. Text that comes with
/// no field focused is dropped by `Input`.
void FollowTextFocus() {
    const bool wanted = TextInput::Focused() != nullptr || !SDL_HasScreenKeyboardSupport();
    if (wanted != static_cast<bool>(SDL_IsTextInputActive())) {
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

template <class TextureOf>
void WarmTextures(std::span<const Sprite> sprites, TextureOf textureOf) {
    if (!window.graphics) {
        return;
    }
    std::vector<std::shared_ptr<Texture>> textures;
    for (const Sprite& sprite : sprites) {
        if (const SpriteData* data = sprite.Data()) {
            textures.push_back(textureOf(*data));
        }
    }
    window.graphics->Warm(textures);
}

}  // namespace

void Display::Open(const DisplayOptions& options) {
    CloseWindow();
    try {
        StartVideo(options.offscreen);
        OpenWindow(options);
    } catch (...) {
        CloseWindow();
        throw;
    }
}

bool Display::IsOpen() {
    return window.graphics.has_value();
}

void Display::Close() {
    CloseWindow();
    // A decoding thread must not outlive the atlas, which goes at the end of the process.
    decodingAhead.clear();
}

void Display::SetIcon() {
    if (!window.handle || window.offscreen || !Sprite::Exists(ICON_SPRITE)) {
        return;
    }
    if (std::optional<Pixels> icon = Sprite(ICON_SPRITE).ToPixels()) {
        SDL_SetWindowIcon(window.handle.get(), AsSurface(*icon).get());
    }
}

void Display::DecodeAhead(std::vector<std::string> spriteNames) {
    decodingAhead.push_back(std::async(
        std::launch::async, [names = std::move(spriteNames)] { return DecodePages(names); }));
    if (window.graphics) {
        AdoptPagesDecodedAhead();
    }
}

void Display::PumpEvents() {
    if (!IsOpen()) {
        return;
    }
    if (const std::optional<glm::ivec2> size = Device::TakeWindowSizeRequest()) {
        Resize(*size);
    }
    FollowTextFocus();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        HandleEvent(event);
    }
}

bool Display::IsMinimised() {
    return window.minimised;
}

void Display::Draw() {
    if (!IsOpen() || window.minimised) {
        return;
    }
    window.graphics->SetVSync(!window.offscreen && Device::VSyncCount() > 0);
    window.graphics->DrawScene();
    window.graphics->Present();
    // An unseen surface's swap does nothing, so the device would put its drawing off until
    // something waits on it, and then draw every frame since at once.
    if (window.offscreen) {
        window.graphics->Finish();
    }
}

void Display::Warm(std::span<const Sprite> sprites) {
    WarmTextures(sprites, [](const SpriteData& data) { return data.page; });
}

void Display::WarmFlashes(std::span<const Sprite> sprites) {
    WarmTextures(sprites, [](const SpriteData& data) {
        return data.VariantTexture(SpriteVariant::Silhouette);
    });
}

std::optional<Pixels> Display::Photograph() {
    try {
        if (!IsOpen()) {
            Open({.offscreen = true});
        }
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        return std::nullopt;
    }
    std::optional<Pixels> picture = window.graphics->Photograph();
    if (!picture) {
        Log::Error("The screen could not be captured: {}", SDL_GetError());
    }
    return picture;
}

std::string Display::CapturePng() {
    const std::optional<Pixels> picture = Photograph();
    return picture ? picture->ToPng() : std::string();
}

bool Display::Capture(const std::string& path) {
    const std::string png = CapturePng();
    return !png.empty() && Files::Write(path, png);
}

int Display::CountDrawCalls() {
    Painter painter;
    painter.PaintScene();
    return static_cast<int>(painter.Batches().size());
}

int Display::HeldTextureCount() {
    return window.graphics ? window.graphics->HeldTextureCount() : 0;
}
