// The window, or an unseen surface for taking pictures. Nothing else in the engine needs it: the
// game steps just the same when it was never opened.
#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/pixels.h"

class Sprite;

struct DisplayOptions {
    std::string title;
    /// In pixels. Zero means the largest portrait window that fits the desktop.
    glm::ivec2 size{0, 0};
    /// Draws with no window and needs no desktop.
    bool offscreen = false;
};

class Display {
public:
    /// Throws `std::runtime_error`, with one line for the player, when there is nothing to draw on.
    static void Open(const DisplayOptions& options);
    static bool IsOpen();
    /// Also waits for the pages that `DecodeAhead` is still decoding.
    static void Close();
    /// Gives the window the game's icon. Apart from `Open`, so that the first picture need not wait
    /// for the atlas.
    static void SetIcon();

    /// Starts decoding the pages of these sprites, each with its smaller level, on threads of their
    /// own, so that a first picture drawn as soon as the window is made finds them ready; the next
    /// `Open` hands them to the device, as `Warm` would. Names that the atlas lacks are passed
    /// over.
    static void DecodeAhead(std::vector<std::string> spriteNames);

    /// Hands the window's events on: mouse and keys to `Input`, its size to `Screen`, minimising to
    /// `Engine::SetInBackground`, and closing to `Device::RequestQuit`.
    static void PumpEvents();
    static bool IsMinimised();

    /// Draws the scene and shows it.
    static void Draw();
    /// The bytes of a PNG picture of the scene as it is now. Opens an offscreen display if none is
    /// open; empty, after a log line, when that fails.
    static std::string CapturePng();
    /// The screen as the real renderer draws it now, opening an unseen display if none is open.
    static std::optional<Pixels> Photograph();
    /// Writes that picture to a file.
    static bool Capture(const std::string& path);

    /// Decodes the pictures of these sprites in the background and uploads them, so that their
    /// first draw costs nothing. Does nothing while no display is open.
    static void Warm(std::span<const Sprite> sprites);
    /// Makes the small textures that flashing these sprites draws, once their pages are uploaded,
    /// so that a first hit costs nothing either.
    static void WarmFlashes(std::span<const Sprite> sprites);

    /// How many draw calls the scene takes as it is now. Needs no open display.
    static int CountDrawCalls();
    /// How many textures the device holds; none while no display is open.
    static int HeldTextureCount();
};
