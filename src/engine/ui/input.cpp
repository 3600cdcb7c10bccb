/*
 * Queues injected input and plays it back in order, once per dispatch, as state that the rest of
 * the program can poll. Each dispatch clears the one-step flags, handles events until a press,
 * release or back has registered, and then lets a held touch continue. Pointer events drive a
 * single shared gesture, while text goes to the focused field. Positions are stored in pixels and
 * converted when used.
 */
#include "engine/ui/input.h"

#include <bitset>
#include <deque>
#include <string>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/gesture.h"
#include "engine/ui/text_input.h"

namespace {

struct Event {
    enum class Kind : std::uint8_t { Press, Move, Release, Wheel, Back, Text, KeyDown, KeyUp };

    Kind kind;
    Vector2 pixel;
    float notches = 0;
    std::string text;
    Key key = Key::Space;
};

// F12 has to stay the highest key value, because a higher one would index past the end of the
// bitsets.
constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::F12) + 1;

std::deque<Event> queue;
Gesture gesture;
Vector2 pointer;
bool held = false;
bool pressed = false;
bool released = false;
bool back = false;
bool swallowsBack = false;
std::bitset<KEY_COUNT> keysHeld;
std::bitset<KEY_COUNT> keysPressed;
std::bitset<KEY_COUNT> keysReleased;

std::size_t IndexOf(Key key) {
    return static_cast<std::size_t>(key);
}

void ChangeKey(Key key, bool down) {
    const std::size_t index = IndexOf(key);
    // Repeated downs for a key already held are dropped, so it counts as pressed once until it is
    // let go.
    if (keysHeld[index] == down) {
        return;
    }
    keysHeld[index] = down;
    (down ? keysPressed : keysReleased)[index] = true;
}

Vector2 PointerInView() {
    return Screen::PixelToCanvas(pointer);
}

void Press(Vector2 pixel) {
    pointer = pixel;
    // A second press during a touch moves the pointer but starts no new gesture.
    if (!std::exchange(held, true)) {
        pressed = true;
        gesture.Press(PointerInView());
    }
}

void Release() {
    // A release without a press is ignored. The event carries no position of its own, so the touch
    // ends where the pointer last was.
    if (std::exchange(held, false)) {
        released = true;
        gesture.Release(PointerInView());
    }
}

/// An open list or keyboard is what the key closes first.
void GoBack() {
    if (Dropdown* dropdown = Dropdown::Opened()) {
        dropdown->Close();
    } else if (TextInput* field = TextInput::Focused()) {
        field->EndEditing();
    } else {
        // While back is swallowed the key still closes a list or ends editing above; only the flag
        // for polling stays down.
        back = !swallowsBack;
    }
}

void Handle(const Event& event) {
    switch (event.kind) {
        case Event::Kind::Press:
            Press(event.pixel);
            break;
        case Event::Kind::Move:
            pointer = event.pixel;
            break;
        case Event::Kind::Release:
            Release();
            break;
        case Event::Kind::Wheel:
            Gesture::Wheel(PointerInView(), event.notches);
            break;
        case Event::Kind::Back:
            GoBack();
            break;
        case Event::Kind::Text:
            if (TextInput* field = TextInput::Focused()) {
                field->Type(event.text);
            }
            break;
        case Event::Kind::KeyDown:
        case Event::Kind::KeyUp:
            ChangeKey(event.key, event.kind == Event::Kind::KeyDown);
            break;
    }
}

}  // namespace

void Input::Dispatch() {
    pressed = released = back = false;
    keysPressed.reset();
    keysReleased.reset();
    // Stopping at each press, release or back keeps them apart: a press and release queued
    // together take two dispatches, so pollers see both. Moves and keys do not stop the loop, so a
    // key may be both pressed and released in one step.
    while (!queue.empty() && !pressed && !released && !back) {
        const Event event = std::move(queue.front());
        // The event leaves the queue before it is handled, so the handler may queue more without
        // disturbing it.
        queue.pop_front();
        Contained("input", nullptr, [&] { Handle(event); });
    }
    // The step of the press itself is left out, as the gesture has just handled that point.
    // Several queued moves reach the gesture as one, at the last position.
    if (held && !pressed) {
        Contained("input", nullptr, [] { gesture.Hold(PointerInView()); });
    }
}

bool Input::IsPointerHeld() {
    return held;
}

bool Input::WasPointerPressed() {
    return pressed;
}

bool Input::WasPointerReleased() {
    return released;
}

Vector2 Input::PointerPosition() {
    return pointer;
}

Vector2 Input::PointerWorldPosition() {
    return Camera::ScreenToWorld(pointer);
}

bool Input::IsPointerOverWidget() {
    // Any surface that takes taps counts here, with or without a control to receive them.
    return HitTest::TopmostAt(PointerInView()).has_value();
}

bool Input::IsPointerOverControl() {
    const std::optional<TapSurface> hit = HitTest::TopmostAt(PointerInView());
    return hit && hit->Owner();
}

bool Input::WasBackPressed() {
    return back;
}

bool Input::ConsumeBack() {
    // The first caller gets the press and clears it, so later ones in the same step see none.
    return std::exchange(back, false);
}

void Input::SwallowBack(bool swallow) {
    swallowsBack = swallow;
}

void Input::InjectPress(Vector2 pixel) {
    queue.push_back({Event::Kind::Press, pixel});
}

void Input::InjectMove(Vector2 pixel) {
    queue.push_back({Event::Kind::Move, pixel});
}

void Input::InjectRelease() {
    queue.push_back({Event::Kind::Release});
}

void Input::InjectWheel(float notches) {
    queue.push_back({.kind = Event::Kind::Wheel, .notches = notches});
}

void Input::InjectBack() {
    queue.push_back({Event::Kind::Back});
}

void Input::InjectText(std::string_view text) {
    queue.push_back({.kind = Event::Kind::Text, .text = std::string(text)});
}

bool Input::HasQueuedEvents() {
    return !queue.empty();
}

bool Input::IsKeyHeld(Key key) {
    return keysHeld[IndexOf(key)];
}

bool Input::WasKeyPressed(Key key) {
    return keysPressed[IndexOf(key)];
}

bool Input::WasKeyReleased(Key key) {
    return keysReleased[IndexOf(key)];
}

void Input::InjectKey(Key key, bool down) {
    queue.push_back({.kind = down ? Event::Kind::KeyDown : Event::Kind::KeyUp, .key = key});
}
