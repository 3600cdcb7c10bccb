// tap, press, move, release, drag, wheel, back, type, and the condition "button"
#include <algorithm>

#include "drive/commands/families.h"
#include "drive/commands/finger.h"
#include "drive/driver.h"
#include "engine/ui/input.h"
#include "engine/ui/inspector.h"

namespace {

constexpr int DRAG_STEPS = 20;

/// Why a tap would not reach it, or nothing when it would.
std::string_view WhyUntappable(const ControlReport& control) {
    // The first reason that fits wins, so a control that is both off screen and disabled is
    // reported as off screen.
    if (control.offScreen) {
        return "off screen";
    }
    if (control.covered) {
        return "covered";
    }
    // A button that is cooling down is made not interactable for that time, like a greyed one.
    return control.interactable ? "" : "disabled";
}

// Takes a new list of controls on each call and keeps those whose name, or whose label put on one
// line, equals the word exactly. Several controls may share it, so callers must cope with more
// than one match as well as none.
std::vector<ControlReport> ControlsCalled(const std::string& name) {
    std::vector<ControlReport> matches = Inspector::Controls();
    std::erase_if(matches, [&](const ControlReport& control) {
        return control.name != name && Driver::OnOneLine(control.label) != name;
    });
    return matches;
}

// One tappable match is enough, so a covered control of the same name does not make the condition
// false.
bool IsTappable(const std::string& name) {
    return std::ranges::any_of(ControlsCalled(name), &ControlReport::IsTappable);
}

std::string DescribeTappable() {
    std::vector<std::string> names;
    for (const ControlReport& control : Inspector::Controls()) {
        if (control.IsTappable()) {
            names.push_back(control.name);
        }
    }
    return names.empty() ? "nothing to tap" : fmt::format("{}", fmt::join(names, ", "));
}

// Prefers the first match that can be tapped, and otherwise fails with a reason. It relies on Fail
// not returning: past the first check the list must hold at least one control for front() to be
// valid.
Vector2 PixelOfControl(const std::string& name) {
    const std::vector<ControlReport> matches = ControlsCalled(name);
    if (matches.empty()) {
        Fail("no visible control is named or labelled {:?}", name);
    }
    if (const auto tappable = std::ranges::find_if(matches, &ControlReport::IsTappable);
        tappable != matches.end()) {
        return tappable->pixel;
    }
    // The one that comes nearest to being tappable says best why none is.
    const auto inSight = [](const ControlReport& control) { return !control.offScreen; };
    const auto uncovered = [&](const ControlReport& control) {
        return inSight(control) && !control.covered;
    };
    // The search goes in two passes, from the best case down. With one match off screen, one
    // covered and one disabled, the disabled one is found here; without it, the second pass finds
    // the covered one.
    auto nearest = std::ranges::find_if(matches, uncovered);
    if (nearest == matches.end()) {
        nearest = std::ranges::find_if(matches, inSight);
    }
    // When both passes find nothing, every match is off screen, so the first serves as well as any
    // other.
    Fail("the control {:?} is {}", name,
         WhyUntappable(nearest == matches.end() ? matches.front() : *nearest));
}

}  // namespace

void AddInputCommands(Driver& driver) {
    const Finger finger(driver);
    driver.Add("tap", "NAME|X [Y]", [finger](const ScriptWords& arguments) {
        // Two words are always read as a pixel and one as a control, so a label containing a space
        // must reach this command as a single word.
        finger.Tap(arguments.Count() == 2 ? arguments.Pixel(0) : PixelOfControl(arguments.Text(0)));
    });
    driver.Add({.name = "button", .holds = IsTappable, .actual = DescribeTappable});
    driver.Add("press", "X Y",
               [finger](const ScriptWords& arguments) { finger.Press(arguments.Pixel(0)); });
    driver.Add("move", "X Y",
               [finger](const ScriptWords& arguments) { finger.Move(arguments.Pixel(0)); });
    driver.Add("release", "", [finger](const ScriptWords&) { finger.Release(); });
    driver.Add("drag", "X Y TO_X TO_Y", [finger](const ScriptWords& arguments) {
        // Each pixel takes two words, so the end point starts at word 2.
        finger.Drag(arguments.Pixel(0), arguments.Pixel(2), DRAG_STEPS);
    });
    driver.Add("wheel", "NOTCHES", [finger](const ScriptWords& arguments) {
        Input::InjectWheel(static_cast<float>(arguments.Number(0)));
        // Injected input is queued, so the command waits here before the script goes on to its
        // next line.
        finger.AwaitQueuedInput();
    });
    driver.Add("back", "", [finger](const ScriptWords&) { finger.Back(); });
    driver.Add("type", "TEXT", [finger](const ScriptWords& arguments) {
        Input::InjectText(arguments.Text(0));
        finger.AwaitQueuedInput();
    });
}
