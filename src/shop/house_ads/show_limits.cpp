/*
 * Decides whether a house ad may appear now and counts the showings. The handler finds the config
 * of a package name and passes the question on to it, where two caps and then a random draw
 * decide. The session count lives in the config object, while the lifetime count is stored under a
 * key made from the package name.
 */
#include "shop/house_ads/show_limits.h"

#include "core/profile/stored.h"
#include "engine/math/random.h"
#include "shop/house_ads/ads_item.h"

namespace {

// Not a `StoredFamily`: a package name can be longer than the suffix that one holds.
std::string ShowingsKey(const std::string& packageName) {
    return "currentShowTimeInGame" + packageName;
}

}  // namespace

int HouseAdShowConfig::currentShowTimeInGame() const {
    return StoredInt(ShowingsKey(packageName)).Get();
}

bool HouseAdShowConfig::IsOutOfTurn() const {
    // A cap left at its default of 0 is reached at once, since 0 >= 0, so such an ad stays hidden.
    return currentShowTimeInGame() >= maxShowTimeInGame ||
           currentShowTimeInOneSession >= maxShowTimeInOneSession;
}

bool HouseAdShowConfig::IsShouldShowAd() const {
    return !IsOutOfTurn() && static_cast<float>(Random::Int(1, 100)) < showPercentage;
}

void HouseAdShowConfig::MarkShowSuccess() {
    StoredInt(ShowingsKey(packageName)).Add(1);
    ++currentShowTimeInOneSession;
}

bool InterAdShowHandler::IsOutOfTurn(const AdsItem& item) const {
    const auto entry = mHouseAdShowConfigs.find(item.packageName);
    return entry == mHouseAdShowConfigs.end() || entry->second.IsOutOfTurn();
}

bool InterAdShowHandler::IsShouldShowAd(const AdsItem& item) const {
    // A missing entry counts as out of turn, so `at` is reached only for a known package and
    // cannot throw.
    return !IsOutOfTurn(item) && mHouseAdShowConfigs.at(item.packageName).IsShouldShowAd();
}

void InterAdShowHandler::MarkShowSuccess(const AdsItem& item) {
    if (mHouseAdShowConfigs.contains(item.packageName)) {
        mHouseAdShowConfigs.at(item.packageName).MarkShowSuccess();
    }
}
