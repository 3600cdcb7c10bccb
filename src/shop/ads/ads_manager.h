// Shows rewarded videos and hands out what each was watched for. One lives for the whole run.
#pragma once

#include "engine/scene/component.h"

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

    static AdsManager& Instance();
    /// The host's own advertisement, after every second campaign result.
    static void display();

    /// Counts campaign results.
    int countToAds = 1;

    bool RewardIsReady() const;
    /// Nothing happens when no video is ready.
    void ShowRewarded(int num);

private:
    static inline Ref<AdsManager> _instance;
};
