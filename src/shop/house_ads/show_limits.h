// How often the house ad of each promoted game may appear.
#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"

struct AdsItem;

struct HouseAdShowConfig {
    std::string packageName;
    /// In one run, and in all runs together.
    int maxShowTimeInOneSession = 0;
    int maxShowTimeInGame = 0;
    /// From 0 to 100.
    float showPercentage = 0;
    int currentShowTimeInOneSession = 0;

    /// The stored count of all runs.
    int currentShowTimeInGame() const;
    bool IsOutOfTurn() const;
    /// Draws from the game's random source.
    bool IsShouldShowAd() const;
    void MarkShowSuccess();
};

/// A game without an entry is never shown.
class InterAdShowHandler final : public Component {
public:
    /// By package name.
    std::map<std::string, HouseAdShowConfig> mHouseAdShowConfigs;

    bool IsOutOfTurn(const AdsItem& item) const;
    bool IsShouldShowAd(const AdsItem& item) const;
    void MarkShowSuccess(const AdsItem& item);
};
