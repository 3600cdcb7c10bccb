// The small floating icon of a promoted game, which opens that game's page. It stays hidden until
// something gives it an ad and allows it to show.
#pragma once

#include <optional>

#include "core/singletons/singleton.h"
#include "engine/math/vector2.h"
#include "shop/house_ads/ads_item.h"

class Image;
class Text;
class Widget;

namespace ZembraAPI {

class FloatAdManager final : public Singleton<FloatAdManager> {
public:
    Ref<Image> adsIcon;
    Ref<Text> floatAdTitle;
    Ref<SceneObject> floatAdButton;
    Ref<Widget> floatAdRectTransform;
    std::optional<AdsItem> adsItem;
    bool isEnabled = false;
    bool isCanShow = false;

    /// In canvas units, from the middle of the screen.
    void ShowAd(Vector2 atPos, Vector2 size);
    void HideAd() { isEnabled = false; }
    void AutoResetScale();
    void OnClickFloatAds();
    /// -1: there is no list of ads to move through.
    int GetNextFloatAdIndex() const { return -1; }

    void OnCreate() override;
};

}  // namespace ZembraAPI
