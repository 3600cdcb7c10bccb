/*
 * Places a promoted game's icon, shows it if that is allowed, and opens the game's page on a tap.
 * The tap comes from the button or as a message, and both ways end in OnClickFloatAds.
 */
#include "shop/house_ads/float_ad_manager.h"

#include "battle/hud/button_controller.h"
#include "engine/platform/device.h"
#include "engine/ui/widget.h"

namespace ZembraAPI {
namespace {

/// Lets a world button stand in for a tap on the icon.
class FloatAdReceiver final : public MessageReceiver {
public:
    bool OnMessage(std::string_view message) override {
        if (message != "OnClickFloatAds") {
            return false;
        }
        // OnCreate adds the receiver to the manager's own object, so the manager is found there.
        Object().Require<FloatAdManager>().OnClickFloatAds();
        return true;
    }
};

}  // namespace

void FloatAdManager::OnCreate() {
    Singleton::OnCreate();
    Object().Add<FloatAdReceiver>();
}

void FloatAdManager::ShowAd(Vector2 atPos, Vector2 size) {
    // Repeated calls would otherwise pile up schedules.
    CancelScheduled("AutoResetScale");
    ScheduleRepeating("AutoResetScale", 0, 1, [this] { AutoResetScale(); });
    floatAdRectTransform->SetAnchoredPosition(atPos).SetSize(size);
    isEnabled = true;
    // If showing is not allowed, the place and the size are still set, but the button is not
    // switched on.
    if (isCanShow) {
        floatAdButton->SetActive(true);
    }
}

void FloatAdManager::AutoResetScale() {
    floatAdRectTransform->Object().SetLocalScale(1);
}

void FloatAdManager::OnClickFloatAds() {
    if (adsItem) {
        Device::OpenLink(adsItem->adsUrl);
    }
}

}  // namespace ZembraAPI
