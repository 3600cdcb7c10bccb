/*
 * Each getter ignores its key, and the two methods that take a callback drop it uncalled, so
 * nothing may wait on OnFetchCompleted.
 */
#include "shop/analytics/fb_remote_config_manager.h"

void FBRemoteConfigManager::Init(std::string_view, int, Action) {}
void FBRemoteConfigManager::InitDefault() {}
void FBRemoteConfigManager::InitRemoteConfig(int, Action) {}
void FBRemoteConfigManager::FetchAsync() {}
std::string FBRemoteConfigManager::GetStringValue(RemoteConfigKey) const {
    return {};
}
bool FBRemoteConfigManager::GetBoolValue(RemoteConfigKey) const {
    return false;
}
int FBRemoteConfigManager::GetIntValue(RemoteConfigKey) const {
    return 0;
}
float FBRemoteConfigManager::GetFloatValue(RemoteConfigKey) const {
    return 0;
}
bool FBRemoteConfigManager::IsSpendUserGroup() const {
    // Everyone therefore counts as a player who has not spent.
    return false;
}
