// key NAME, keydown NAME, keyup NAME: the keyboard's keys beyond Escape, as the window sends them.
#include <array>
#include <string_view>

#include "drive/commands/families.h"
#include "drive/commands/finger.h"
#include "drive/driver.h"
#include "drive/script_words.h"
#include "engine/ui/input.h"

namespace {

struct KeyName {
    std::string_view name;
    Key key;
};

// The size must follow the entries: one too many does not compile, and one too few leaves a last
// row with an empty name.
constexpr std::array<KeyName, 13> KEYS{{
    {"space", Key::Space},
    {"f1", Key::F1},
    {"f2", Key::F2},
    {"f3", Key::F3},
    {"f4", Key::F4},
    {"f5", Key::F5},
    {"f6", Key::F6},
    {"f7", Key::F7},
    {"f8", Key::F8},
    {"f9", Key::F9},
    {"f10", Key::F10},
    {"f11", Key::F11},
    {"f12", Key::F12},
}};

// Matches the whole name with its case, so "F1" is refused while "f1" is found.
Key KeyOf(const std::string& name) {
    for (const KeyName& each : KEYS) {
        if (each.name == name) {
            return each.key;
        }
    }
    Fail("{:?} is not a key; try space or f1 to f12", name);
}

}  // namespace

void AddKeyCommands(Driver& driver) {
    const Finger finger(driver);
    // Leaves the key down when it returns; a later keyup with the same name lets it go.
    driver.Add("keydown", "NAME", [finger](const ScriptWords& arguments) {
        Input::InjectKey(KeyOf(arguments.Text(0)), true);
        finger.AwaitQueuedInput();
    });
    driver.Add("keyup", "NAME", [finger](const ScriptWords& arguments) {
        Input::InjectKey(KeyOf(arguments.Text(0)), false);
        finger.AwaitQueuedInput();
    });
    driver.Add("key", "NAME", [finger](const ScriptWords& arguments) {
        // Looked up once before anything is sent, so an unknown name fails without leaving a key
        // down.
        const Key key = KeyOf(arguments.Text(0));
        Input::InjectKey(key, true);
        // The wait between the two keeps the press and the release from sitting in the queue
        // together.
        finger.AwaitQueuedInput();
        Input::InjectKey(key, false);
        finger.AwaitQueuedInput();
    });
}
