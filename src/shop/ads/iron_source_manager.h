// The front to a second advertising network. None is connected: nothing loads, nothing shows, and
// nobody raises the events whose handlers are here.
#pragma once

#include <optional>
#include <string>

#include "core/singletons/singleton.h"

class IronSourceManager final : public Singleton<IronSourceManager> {
public:
    /// From the settings "ads.secondNetwork.androidKey" and "ads.secondNetwork.iosKey".
    std::string MY_APP_KEY_ANDROID;
    std::string MY_APP_KEY_IOS;
    std::string placeIdAndroid = "DefaultRewardedVideo";
    std::string placeIdiOS = "DefaultRewardedVideo";

    void Init() {}
    void LoadInterAd() {}
    void ShowInterAd(const Action& /*callback*/) {}
    void LoadVideoAds() {}
    void ShowVideoAds() {}
    /// Runs once, when the next video ends.
    void AddAction(Sequence routine) { endVideoAction = std::move(routine); }

    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdStartedEvent() {}
    void RewardedVideoAvailabilityChangedEvent(bool /*available*/) {}
    void InterstitialAdShowSucceededEvent() {}
    void InterstitialAdClickedEvent() {}
    void InterstitialAdClosedEvent() {}
    void InterstitialAdReadyEvent() {}
    void InterstitialAdOpenedEvent() {}

    void OnCreate() override;

private:
    std::optional<Sequence> endVideoAction;
};
