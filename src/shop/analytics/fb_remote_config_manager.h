// Reads tuning values from a remote-configuration service. No service is connected, so a fetch
// never completes and every value is its default: empty, false or 0.
#pragma once

#include <string>
#include <string_view>

#include "core/singletons/singleton.h"

/// Most come in pairs, for players who have spent money and for those who have not.
enum class RemoteConfigKey {
    admob_mediation_show_percentage,
    spend_users_show_ads_handler,
    not_spend_users_show_ads_handler,
    spend_users_get_crystal_percent,
    not_spend_users_get_crystal_percent,
    spend_users_get_crystal_downrate,
    not_spend_users_get_crystal_downrate,
    spend_users_gold_index,
    not_spend_users_gold_index,
};

class FBRemoteConfigManager final : public TSingleton<FBRemoteConfigManager> {
public:
    void Init(std::string_view firebaseUrl, int reloadCycleInDay, Action OnFetchCompleted);
    void InitDefault();
    void InitRemoteConfig(int reloadCycleInDay, Action OnFetchCompleted);
    void FetchAsync();

    std::string GetStringValue(RemoteConfigKey key) const;
    bool GetBoolValue(RemoteConfigKey key) const;
    int GetIntValue(RemoteConfigKey key) const;
    float GetFloatValue(RemoteConfigKey key) const;
    bool IsSpendUserGroup() const;
};
