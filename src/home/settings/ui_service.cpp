/*
 * Opens the menu, passes the player on to the settings popup and, when the menu is destroyed, puts
 * the home screen's shared flags and avatar in order.
 */
#include "home/settings/ui_service.h"

#include "core/inventory/item_manager.h"
#include "core/sound/sound_manager.h"
#include "home/screen/home_controller.h"
#include "home/settings/ui_setting.h"

void UIService::Show() {
    BasePopup::Show();
}

void UIService::ClickSetting() {
    PlayClick();
    UISetting::Instance().Show();
}

void UIService::ClickClose() {
    PlayClick();
    Hide();
}

Sequence UIService::ShareScreenshot() {
    co_await EndOfFrame();
}

Sprite UIService::textureFromSprite(const Sprite& sprite) {
    return Sprite::Decode(sprite.ToPng());
}

void UIService::OnDestroy() {
    HomeController* home = HomeController::Existing();
    if (!home || IsSuperseded()) {
        return;
    }
    // Reached only if a home controller still exists and this menu is not superseded.
    ItemManager::isHome = true;
    if (!ItemManager::isVipShow) {
        home->CheckShowAvatar(true);
    }
}
