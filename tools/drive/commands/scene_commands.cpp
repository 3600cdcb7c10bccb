// start, open, screens, scene, objects, and the condition "scene"
#include <strings.h>

#include <algorithm>
#include <set>

#include "app/launch.h"
#include "drive/commands/families.h"
#include "drive/commands/object_line.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"

namespace {

// Starts the game, moves it between screens and prints what is in the current scene. Screens come
// from the driver's sources, which are asked again each time, and their lists are joined in the
// order of registration. Where a name occurs more than once the last entry decides, so a later
// source can replace a screen or withdraw it. Opening a scene goes through AwaitLoads, so the next
// command meets a loaded scene. Screen and scene names are matched without regard to case.
bool IsSameName(const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Steps until that many more scenes have been loaded and the last has had its first frame.
void AwaitLoads(Driver& driver, int count) {
    // Counted from now, after the caller has asked for the load, so this relies on the load being
    // counted in a later step. From a count of 0, Start waits for 2.
    const int wanted = Scenes::LoadCount() + count;
    if (!driver.StepUntil([wanted] { return Scenes::LoadCount() >= wanted; })) {
        Fail("the game stays in the scene {:?}", Scenes::CurrentName());
    }
    driver.Step();
}

void Start(Driver& driver) {
    if (Scenes::LoadCount() > 0) {
        Fail("the game is running already; a restart is a second run on the same profile");
    }
    Scenes::Load(START_UP_SCENE);
    // The start-up scene is followed by another, and the game counts as started once both have
    // loaded.
    AwaitLoads(driver, 2);
}

std::vector<Driver::Screen> SceneScreens(Driver& driver) {
    std::vector<Driver::Screen> screens;
    for (const std::string& name : Scenes::Names()) {
        // The name is copied, as the function is called after the loop has ended.
        const auto load = [&driver, name] {
            Scenes::Load(name);
            AwaitLoads(driver, 1);
        };
        screens.push_back({name, load});
    }
    return screens;
}

std::vector<Driver::Screen> AllScreens(const Driver& driver) {
    std::vector<Driver::Screen> screens;
    for (const auto& source : driver.screenSources) {
        std::ranges::move(source(), std::back_inserter(screens));
    }
    return screens;
}

void Open(const Driver& driver, const std::string& name) {
    const std::vector<Driver::Screen> screens = AllScreens(driver);
    // Searched from the back, so that the entry added last is the one found.
    const auto found = std::find_if(screens.rbegin(), screens.rend(), [&](const auto& screen) {
        return IsSameName(screen.name, name);
    });
    // A source withdraws a screen by naming it with nothing to open it.
    if (found == screens.rend() || !found->open) {
        Fail("there is no screen {:?}; \"screens\" lists them", name);
    }
    found->open();
}

void PrintScreens(const Driver& driver) {
    const std::vector<Driver::Screen> screens = AllScreens(driver);
    std::set<std::string> withdrawn;
    for (const Driver::Screen& screen : screens) {
        // The last entry for a name settles it, as in Open: a name that is openable, then empty,
        // ends up withdrawn, and a further openable entry brings it back.
        if (screen.open) {
            withdrawn.erase(screen.name);
        } else {
            withdrawn.insert(screen.name);
        }
    }
    std::set<std::string> printed;
    for (const Driver::Screen& screen : screens) {
        // Each name is printed once, where it first appears; insert reports false for a repeat.
        if (!withdrawn.contains(screen.name) && printed.insert(screen.name).second) {
            driver.Print(screen.name);
        }
    }
}

void PrintObjects(const Driver& driver, const std::string& tag) {
    for (SceneObject* object : Scenes::FindAllWithTag(tag)) {
        driver.Print(ObjectLine(driver, *object));
    }
}

}  // namespace

std::string ObjectLine(const Driver& driver, SceneObject& object) {
    const Vector2 at = object.Position();
    std::string line =
        fmt::format("{} {:.3f} {:.3f} {:.1f}", object.name, at.x, at.y, object.Angle());
    for (const auto& detailOf : driver.objectDetails) {
        // A detail that has nothing to say adds no space either. An object named Rock at 1, 2.5
        // and angle 90 gives "Rock 1.000 2.500 90.0", then any details.
        if (const std::string detail = detailOf(object); !detail.empty()) {
            line += ' ' + detail;
        }
    }
    return line;
}

void AddSceneCommands(Driver& driver) {
    driver.screenSources.push_back([&] { return SceneScreens(driver); });

    driver.Add("start", "", [&](const ScriptWords&) { Start(driver); });
    driver.Add("open", "NAME",
               [&](const ScriptWords& arguments) { Open(driver, arguments.Text(0)); });
    driver.Add("screens", "", [&](const ScriptWords&) { PrintScreens(driver); });
    driver.Add("scene", "", [&](const ScriptWords&) { driver.Print(Scenes::CurrentName()); });
    driver.Add("objects", "TAG",
               [&](const ScriptWords& arguments) { PrintObjects(driver, arguments.Text(0)); });
    driver.Add({
        .name = "scene",
        .holds = [](const std::string& name) { return IsSameName(Scenes::CurrentName(), name); },
        .actual = [] { return fmt::format("{:?}", Scenes::CurrentName()); },
    });
}
