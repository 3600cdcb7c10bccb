// Shows rewarded videos and hands out what each was watched for. One lives for the whole run, so it
// drops a result whose screen has gone in the meantime.
#pragma once

#include "engine/scene/component.h"
#include "shop/ads/video_service.h"

class AdsManager : public Component {
public:
    // What a video is watched for.
    static constexpr int FREE_SPIN = 1;
    static constexpr int POWER_UP = 2;
    static constexpr int SUPER_POWER = 3;
    static constexpr int EXTRA_LIFE = 4;
    static constexpr int BOMB = 5;
    static constexpr int SHIELD = 6;
    static constexpr int FREE_CRYSTALS = 7;
    static constexpr int REVIVE = 8;

    static constexpr int CRYSTALS_PER_VIDEO = 20;

    static AdsManager& Instance();
    /// The host's own advertisement, after every second campaign result. The desktop has no host.
    static void display() {}

    /// Counts campaign results.
    int countToAds = 1;

    bool RewardIsReady() const { return service.IsReady(); }
    /// Nothing happens when no video is ready.
    void ShowRewarded(int num);
    void AdCallbackhanler(ShowResult result);
    void OnClosePopup() {}

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void GrantReward();
    /// The sequence goes on while its screen is switched off, and ends when that is destroyed.
    void RunFor(Component& screen, Sequence sequence);

    static inline Ref<AdsManager> _instance;

    VideoService service;
    int adNum = 0;
    int sceneLoadsAtRequest = 0;
    Ref<Component> rewardedScreen;
    SequenceHandle rewarding;
};
