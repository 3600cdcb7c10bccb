// The one finger and the back key. The window and the driver queue raw events; each step hands them
// to controls and to world objects with a shape, and game code may poll what happened. As with a
// finger, nothing is entered or hovered over unless the pointer is held. Pixels count from the top
// left.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/math/vector2.h"

/// The keys that the game listens to, beyond Escape (the back key) and typing.
enum class Key : std::uint8_t { Space, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

class Input {
public:
    /// Takes queued events, up to one press or release: a tap always lasts two steps at least.
    static void Dispatch();

    static bool IsPointerHeld();
    /// In this step.
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    /// In pixels. It stays where it was after a release.
    static Vector2 PointerPosition();
    static Vector2 PointerWorldPosition();
    /// Whether a control, or an image that takes taps, lies under the pointer.
    static bool IsPointerOverWidget();
    /// Whether a control lies under the pointer.
    static bool IsPointerOverControl();

    /// In this step, and not yet consumed.
    static bool WasBackPressed();
    /// Answers `WasBackPressed` and hides the press from whoever asks later.
    static bool ConsumeBack();
    /// While this is on, presses of the back key reach nobody.
    static void SwallowBack(bool swallow);

    static void InjectPress(Vector2 pixel);
    static void InjectMove(Vector2 pixel);
    static void InjectRelease();
    /// At the pointer. Positive notches scroll towards the top.
    static void InjectWheel(float notches);
    static void InjectBack();
    /// For the focused text input: '\b' is Backspace and '\n' is Enter.
    static void InjectText(std::string_view text);

    /// Whether the key is down now; in this step it went down or came up. Key events ride along
    /// with the pointer's, and a step takes any number of them.
    static bool IsKeyHeld(Key key);
    static bool WasKeyPressed(Key key);
    static bool WasKeyReleased(Key key);
    static void InjectKey(Key key, bool down);
    static bool HasQueuedEvents();
};
