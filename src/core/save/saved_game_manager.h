// Decides when a copy of the profile is sent to the cloud, and when a stored copy is offered back:
// once after an install, and once after a social login. No cloud store is connected, so nothing
// leaves the device and no check is ever answered; a store would override the two transport calls.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/save/sync_data.h"
#include "core/singletons/singleton.h"

/// What a record is filed under.
enum class SyncType { WindowDeviceId = 0, AndroidDeviceId, IoSDeviceId, FacebookId };

/// The transport's answer to a load. `data` is null when nothing is stored.
using SysnDataResult = std::function<void(const SyncData* data, bool haveError)>;

/// The player's answer to an offer: true restores the record.
using RestoreChoice = std::function<void(bool restore)>;

/// With `success` a record is on offer, and `userActionCallback` must be called once, then or
/// later. Without, both are empty. The record itself is only good during the call.
using SysnFacebookDataEvent =
    std::function<void(const SyncData* data, bool success, RestoreChoice userActionCallback)>;

class SavedGameManager : public TSingleton<SavedGameManager> {
public:
    /// When false, nothing is sent or checked.
    bool enable = true;

    /// Unless forced, a record is sent only once its check has been answered, so that a new
    /// profile cannot overwrite the one that the player is about to be offered.
    void SendSyncData(std::string_view accountId, bool forceSend);
    void SyncOnReinstall(SysnFacebookDataEvent handler);
    void SysnOnFacebookLogin(std::string_view accountId, SysnFacebookDataEvent handler);

    // A check is waiting for the transport.
    bool isSyncing() const { return checkingDevice; }
    bool isSyncingFB() const { return checkingAccount; }

    static bool IsValideData(const SyncData* data);
    static bool IsExitOtherDeviceData(const SyncData& data);
    static std::string GetDeviceId();
    static bool IsNetworkAvailable();

    static bool IsFirstOpen();
    static bool IsFirstFBLogin();
    static bool IsSyncedFromFBSuccess();
    static bool IsDidSyncFromFB();
    static void MarkSyncedFBSuccess();

protected:
    /// Stores the record and calls back once with the outcome.
    virtual void SendData(const SyncData& data, SyncType type, std::function<void(bool)> callback);
    /// Calls back once; with an error when it has failed or waited that many seconds.
    virtual void LoadRemoteData(SyncType type, SysnDataResult result, float waitRequestTimeout);

    /// The account that a social record is filed under.
    const std::string& GetFacebookId() const { return facebookId; }

private:
    bool IsOnline() const { return enable && IsNetworkAvailable(); }
    void Send(SyncType type);
    void OnDeviceRecord(const SyncData* data, bool haveError, const SysnFacebookDataEvent& handler);
    void OnSocialRecord(const SyncData* data, bool haveError, const SysnFacebookDataEvent& handler);

    std::string facebookId;
    bool checkingDevice = false;
    bool checkingAccount = false;
};
