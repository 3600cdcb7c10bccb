// online, offline, minimise, restore, links, expect quit
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "engine/platform/device.h"

void AddDeviceCommands(Driver& driver) {
    // Only what the device reports: no request leaves the driver either way.
    driver.Add("online", "", [](const Words&) { Device::SetReachable(true); });
    driver.Add("offline", "", [](const Words&) { Device::SetReachable(false); });

    driver.Add("minimise", "", [](const Words&) { Engine::SetInBackground(true); });
    driver.Add("restore", "", [](const Words&) { Engine::SetInBackground(false); });

    driver.Add("links", "", [&](const Words&) {
        for (const std::string& link : Device::OpenedLinks()) {
            driver.Print(link);
        }
    });
    driver.Add("expect quit", "", [](const Words&) {
        if (!Device::IsQuitRequested()) {
            Fail("the game has not asked to quit");
        }
    });
}
