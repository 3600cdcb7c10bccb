/*
 * Registers a builder under each listed popup name that the popup manager does not hold yet, so a
 * name registered earlier keeps its builder.
 */
#include "app/pending_popups.h"

#include <algorithm>

#include "core/popups/popup_manager.h"
#include "home/boosters/ui_custom_item.h"
#include "home/boosters/ui_dialog_buy_item.h"
#include "home/missions/ui_level_special.h"
#include "home/settings/ui_setting.h"
#include "rewards/gifts/ui_daily_gift_new.h"
#include "rewards/spin/spin_controller.h"

namespace {

template <class Popup>
void RegisterIfMissing(std::string_view name) {
    const auto names = ZembraAPI::PopupManager::PopupNames();
    if (std::ranges::find(names, name) == names.end()) {
        // The builder adds the bare component and nothing else. Nothing ties the type to the
        // string, so a new line must spell the two alike.
        ZembraAPI::PopupManager::RegisterPopup(name, [](SceneObject& root) { root.Add<Popup>(); });
    }
}

}  // namespace

// PENDING
void RegisterPendingPopups() {
    RegisterIfMissing<UICustomItem>("UICustomItem");
    RegisterIfMissing<UIDialogBuyItem>("UIDialogBuyItem");
    RegisterIfMissing<UILevelSpecial>("UILevelSpecial");
    RegisterIfMissing<UIDailyGiftNew>("UIDailyGiftNew");
    RegisterIfMissing<SpinController>("SpinController");
    RegisterIfMissing<UISetting>("UISetting");
}
