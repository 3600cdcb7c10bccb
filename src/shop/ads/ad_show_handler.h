// A schedule that says what to show on each occasion for an advertisement, and the records in which
// a server would configure advertisements. No screen consults either.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class AdShowAction { InappPopup, AdmobShow, Nothing };

class AdShowHandler {
public:
    /// One letter for each occasion, repeating: i for an offer, a for an advertisement and any
    /// other for nothing. A new player's first occasions are passed over.
    explicit AdShowHandler(std::string_view config = "ianiannn", int delayCount = 3)
        : _adShowAction(ParseAdShowActionConfig(config)), maxDelayCountToEnableShowAd(delayCount) {}

    AdShowAction GetNextAdShowAction();

private:
    /// Never empty.
    static std::vector<AdShowAction> ParseAdShowActionConfig(std::string_view config);

    std::vector<AdShowAction> _adShowAction;
    std::size_t _adShowActionIndex = 0;
    int maxDelayCountToEnableShowAd;
    int delayShowCount = 0;
};

struct AdmobConfig {
    bool bannerShow = false;
    bool interShow = false;
    int showType = 0;
    int interNumberShow = 0;
    int interTimeShow = 0;
    std::string bannerId;
    std::string interId;
};

struct AdmobConfigData {
    bool status = false;
    AdmobConfig data;
};
