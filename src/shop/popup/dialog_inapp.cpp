/*
 * Runs the shop popup's tabs and banners, and the way out of it to another scene. Show picks a tab
 * and shades the home screen; the first frame raises the shared open flag, which LeaveShopFor
 * reads, and fills in the banner and the free gold. Destruction undoes the flag and the shade.
 */
#include "shop/popup/dialog_inapp.h"

#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/popups/popup_manager.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "core/utilities/text_extensions.h"
#include "engine/platform/log.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/screen/home_controller.h"
#include "kit/buttons.h"
#include "rewards/quests/daily_quest_manager.h"
#include "shop/vip/vip_levels.h"

namespace {

constexpr int LAST_LEVEL_WITHOUT_BANNER = 7;

// Does nothing away from home, so clearing isHome in LeaveShopFor also keeps a closing shop from
// touching the home avatar.
void ShadeHome(bool shaded) {
    if (HomeController* home = ItemManager::isHome ? HomeController::Existing() : nullptr) {
        home->CheckShowAvatar(!shaded);
    }
}

}  // namespace

void DialogInapp::Show(int indexShow, bool overlay) {
    // An index such as -1 leaves the tabs as they are.
    if (indexShow >= 0 && indexShow < std::ssize(tabs)) {
        OpenTab(indexShow);
    }
    ShadeHome(true);
    BasePopup::Show({}, overlay);
}

void DialogInapp::OnFirstFrame() {
    ItemManager::isDialogInappShow = true;
    // The request is cleared as it is read, so a later opening does not scroll again.
    if (std::exchange(DailyQuestManager::isGoVideo, false)) {
        tabs[TAB_GOLD].group->SetVerticalPosition(0);
    }
    ShowVipBanner();
    OfferFreeGold();
}

void DialogInapp::OnHideStarted() {
    // Stopping drops the payment at the sequence's end, so gold already owed has to be paid here.
    receiving.Stop();
    PayFreeGold();
}

void DialogInapp::OnDestroy() {
    // A superseded shop must not clear the flag or the shade, which its successor still needs.
    if (!IsSuperseded()) {
        ItemManager::isDialogInappShow = false;
        ShadeHome(false);
    }
    Log::Info("Des");
}

void DialogInapp::OpenTab(int idTab) {
    PlayClick();
    DeactiveAll();
    ChangeImageSelect(idTab);
    tabs[idTab].group->Object().SetActive(true);
}

void DialogInapp::DeactiveAll() {
    for (const Tab& tab : tabs) {
        tab.group->Object().SetActive(false);
    }
}

void DialogInapp::ChangeImageSelect(int idTab) {
    for (const Tab& tab : tabs) {
        Kit::SetTabSelected(*tab.button, &tab == &tabs[idTab]);
    }
}

void DialogInapp::ClickGoVip() {
    PlayClick();
    LeaveShopFor("Vip");
}

void DialogInapp::ClickGoCard() {
    PlayClick();
    LeaveShopFor("Card");
}

void DialogInapp::ShowVipBanner() {
    const int vip = VipStatus::LEVEL.Get();
    // Level 7 still shows the greeting; from level 8, VIP 0 gets the first banner and higher ones
    // the second, until the top VIP level brings the greeting back.
    const bool shown =
        Progress::LEVEL.Get() > LAST_LEVEL_WITHOUT_BANNER && vip < VipStatus::MAX_LEVEL;
    greeting->SetActive(!shown);
    firstBanner->SetActive(shown && vip <= 0);
    secondBanner->SetActive(shown && vip > 0);
    txtSecondBanner->SetText(Tr("msg_need_x_vip_point_for_vip", Grouped(VipLevels::PointsToNext()),
                                ItemManager::vip + 1));
}

void LeaveShopFor(std::string_view scene) {
    ItemManager::isHome = false;
    // The name is copied because the action may run only after the shop is hidden, when the
    // caller's view may have expired.
    const Action leave = [name = std::string(scene)] {
        // Popups outlive their scene, and those that led to the shop would cover the next one.
        for (ZembraAPI::BasePopup* below : ZembraAPI::PopupManager::Instance().Stack()) {
            below->Hide();
        }
        WaitScene::Instance().LoadScene(name);
    };
    if (DialogInapp* shop = ItemManager::isDialogInappShow ? DialogInapp::Existing() : nullptr) {
        shop->Hide(leave);
    } else {
        leave();
    }
}
