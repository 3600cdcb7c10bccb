// popups, the condition "popup", popups for open, and missing text keys for layout
#include <algorithm>

#include "core/localization/localization_manager.h"
#include "core/popups/popup_manager.h"
#include "drive/commands/families.h"
#include "drive/commands/popups/popup_samples.h"

namespace {

using ZembraAPI::BasePopup;
using ZembraAPI::PopupManager;

/// Longer than any show clip, so that a picture taken next finds the popup at rest.
constexpr double SETTLE_SECONDS = 0.5;

// Lists the popups in the manager's stack order; without a manager the list is empty.
std::vector<std::string> StackNames() {
    std::vector<std::string> names;
    if (const PopupManager* manager = PopupManager::Preload()) {
        for (const BasePopup* popup : manager->Stack()) {
            names.push_back(popup->Object().name);
        }
    }
    return names;
}

// A popup of that name that is already showing is shown again rather than made twice. Otherwise
// the manager supplies one from its template.
void ShowAsMade(const std::string& name) {
    PopupManager& manager = PopupManager::Instance();
    for (BasePopup* popup : manager.Stack()) {
        if (popup->IsShowed() && popup->Object().name == name) {
            popup->Show();
            return;
        }
    }
    manager.CheckInstancePopupTemplate(name).Require<BasePopup>().Show();
}

// Plain entries come first and samples are appended, so a name in both lists has two entries, the
// sample's being the later. The last pass then gives them all the same pause.
std::vector<Driver::Screen> PopupScreens(Driver& driver) {
    std::vector<Driver::Screen> screens;
    for (const std::string& name : PopupManager::PopupNames()) {
        screens.push_back({name, [name] { ShowAsMade(name); }});
    }
    for (const auto samplesOfFolder : POPUP_SAMPLES) {
        std::ranges::move(samplesOfFolder(), std::back_inserter(screens));
    }
    for (Driver::Screen& screen : screens) {
        // The old function is copied into the capture before the new one replaces it. Calling
        // screen.open from inside instead would make it call itself.
        screen.open = [&driver, show = screen.open] {
            show();
            driver.Wait(SETTLE_SECONDS);
        };
    }
    return screens;
}

std::vector<std::string> MissingTextKeys() {
    std::vector<std::string> problems;
    // If no localization manager exists yet, there is nothing to report.
    if (const auto* texts = Localization::LocalizationManager::Existing()) {
        for (const std::string& key : texts->MissingKeys()) {
            problems.push_back("missing text key: " + key);
        }
    }
    return problems;
}

}  // namespace

void AddPopupCommands(Driver& driver) {
    // Stored as a function, so the popup names are read when the driver asks for screens, not at
    // registration.
    driver.screenSources.push_back([&] { return PopupScreens(driver); });
    driver.layoutChecks.push_back(MissingTextKeys);

    driver.Add("popups", "", [&](const ScriptWords&) {
        for (const std::string& name : StackNames()) {
            driver.Print(name);
        }
    });
    // Holds if the popup is anywhere in the stack, not just on top. The actual value is the whole
    // stack, such as "[InfoPopup, AboutUs]".
    driver.Add({
        .name = "popup",
        .holds = [](const std::string& name) { return std::ranges::count(StackNames(), name) > 0; },
        .actual = [] { return fmt::format("[{}]", fmt::join(StackNames(), ", ")); },
    });
}
