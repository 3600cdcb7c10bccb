// The service menu: a panel of shortcuts that a quest can send the player to. Only the one to the
// settings leads anywhere, so the others are not shown.
#pragma once

#include <string_view>

#include "core/popups/singleton_popup.h"
#include "engine/render/sprite.h"

class UIService final : public ZembraAPI::SingletonPopup<UIService> {
public:
    void Show();
    void ClickSetting();
    void ClickClose();

    void ClickDailyGift() {}
    void ClickInviteFacebook() {}
    void ClickFanpage() {}
    void ClickRate() {}
    void ClickGiftCode() {}
    void ClickMore() {}
    void ClickShareGame() {}
    void ClickAbout() {}
    void ClickVideoChannel() {}

    bool checkPackageAppIsPresent(std::string_view /*package*/) const { return true; }
    /// Waits for the frame to be drawn; there is nowhere to share it.
    Sequence ShareScreenshot();
    /// The sprite's own pixels as a picture by themselves, apart from its atlas page.
    static Sprite textureFromSprite(const Sprite& sprite);

    void OnDestroy() override;
};
