// online, offline, minimise, restore, links, expect [no] quit
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/platform/device.h"

void AddDeviceCommands(Driver& driver) {
    // Only what the device reports: no request leaves the driver either way.
    driver.Add("online", "", [](const ScriptWords&) { Device::SetReachable(true); });
    // The setting stays as it is until `online` changes it, so one command covers all the steps
    // that follow.
    driver.Add("offline", "", [](const ScriptWords&) { Device::SetReachable(false); });

    driver.Add("minimise", "", [](const ScriptWords&) { Engine::SetInBackground(true); });
    driver.Add("restore", "", [](const ScriptWords&) { Engine::SetInBackground(false); });

    // Driver is captured because this handler prints; the others here need only the static state
    // of Device and Engine.
    driver.Add("links", "", [&](const ScriptWords&) {
        for (const std::string& link : Device::OpenedLinks()) {
            driver.Print(link);
        }
    });
    // Looks at the request as it stands and steps nothing, so the script must first step the game
    // far enough for it to ask.
    driver.Add("expect quit", "", [](const ScriptWords&) {
        if (!Device::IsQuitRequested()) {
            Fail("the game has not asked to quit");
        }
    });
    driver.Add("expect no quit", "", [](const ScriptWords&) {
        if (Device::IsQuitRequested()) {
            Fail("the game has asked to quit");
        }
    });
}
