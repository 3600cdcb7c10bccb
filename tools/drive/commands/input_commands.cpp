// tap, press, move, release, drag, wheel, back, type
#include <algorithm>

#include "drive/commands/families.h"
#include "drive/commands/finger.h"
#include "drive/driver.h"
#include "engine/ui/input.h"
#include "engine/ui/inspector.h"

namespace {

constexpr int DRAG_STEPS = 20;

Vector2 PixelOfControl(const std::string& name) {
    std::vector<ControlReport> matches = Inspector::Controls();
    std::erase_if(matches, [&](const ControlReport& control) {
        return control.name != name && Driver::OnOneLine(control.label) != name;
    });
    if (matches.empty()) {
        Fail("no visible control is named or labelled {:?}", name);
    }
    // One that is greyed out can still be tapped, to show that nothing happens.
    const auto reachable = std::ranges::find_if(matches, [](const ControlReport& control) {
        return !control.covered && !control.offScreen;
    });
    if (reachable == matches.end()) {
        Fail("the control {:?} is {}", name, matches.front().offScreen ? "off screen" : "covered");
    }
    return reachable->pixel;
}

}  // namespace

void AddInputCommands(Driver& driver) {
    const Finger finger(driver);
    driver.Add("tap", "NAME|X [Y]", [finger](const ScriptWords& arguments) {
        finger.Tap(arguments.Count() == 2 ? arguments.Pixel(0) : PixelOfControl(arguments.Text(0)));
    });
    driver.Add("press", "X Y",
               [finger](const ScriptWords& arguments) { finger.Press(arguments.Pixel(0)); });
    driver.Add("move", "X Y",
               [finger](const ScriptWords& arguments) { finger.Move(arguments.Pixel(0)); });
    driver.Add("release", "", [finger](const ScriptWords&) { finger.Release(); });
    driver.Add("drag", "X Y TO_X TO_Y", [finger](const ScriptWords& arguments) {
        finger.Drag(arguments.Pixel(0), arguments.Pixel(2), DRAG_STEPS);
    });
    driver.Add("wheel", "NOTCHES", [finger](const ScriptWords& arguments) {
        Input::InjectWheel(static_cast<float>(arguments.Number(0)));
        finger.AwaitQueuedInput();
    });
    driver.Add("back", "", [finger](const ScriptWords&) { finger.Back(); });
    driver.Add("type", "TEXT", [finger](const ScriptWords& arguments) {
        Input::InjectText(arguments.Text(0));
        finger.AwaitQueuedInput();
    });
}
