/*
 * Leads out of the game by link, guarded so that an empty link opens nothing. `IsRatePromptDue`
 * decides whether to ask; `ShowRatePrompt` asks and then goes on with the caller's action.
 */
#include "battle/hud/outside_links.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/state/game_state.h"
#include "engine/platform/config.h"
#include "engine/platform/device.h"

void OpenStorePage() {
    const std::string page = Config::GetString("links.storePage");
    if (!page.empty()) {
        Device::OpenLink(page);
    }
}

bool IsRatePromptDue(std::initializer_list<int> levels) {
    return ItemManager::statusFirstGame && !Progress::GAME_RATED.Get() &&
           std::ranges::find(levels, GameManager::levelScene) != levels.end();
}

void ShowRatePrompt(const Action& next) {
    const auto rate = [next] {
        // Agreeing counts as rated at once, whether or not a store page is set; declining leaves
        // the flag alone.
        Progress::GAME_RATED.Set();
        OpenStorePage();
        next();
    };
    DialogConfirm::Instance().Show(Tr("popup_do_you_like_game"), rate, next);
}

bool OpenWalkthrough(int indexShow) {
    constexpr int ENDLESS_HELP = 81;
    // The list starts at 0, so level 12 uses entry 11 and the endless help entry 80. Level 0 gives
    // -1 and is refused below.
    const int entry = (indexShow == ENDLESS_HELP ? ENDLESS_HELP : GameManager::levelScene) - 1;
    if (entry < 0 || entry >= std::ssize(GAMESTATE::Url) || GAMESTATE::Url[entry].empty()) {
        return false;
    }
    Device::OpenLink(GAMESTATE::Url[entry]);
    return true;
}
