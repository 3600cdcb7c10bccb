#include "shop/house_ads/float_ad_manager.h"

#include "engine/platform/device.h"
#include "engine/ui/widget.h"

namespace ZembraAPI {

void FloatAdManager::ShowAd(Vector2 atPos, Vector2 size) {
    CancelScheduled("AutoResetScale");
    ScheduleRepeating("AutoResetScale", 0, 1, [this] { AutoResetScale(); });
    floatAdRectTransform->SetAnchoredPosition(atPos).SetSize(size);
    isEnabled = true;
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
