/*
 * Guards two separate checks, one for the device and one for the social account, with stored flags
 * that outlast the run and a waiting flag that does not. A check clears its due flag, asks the
 * transport for a record and, if the record qualifies, passes it to the handler with a callback
 * that restores it. An error without a usable record sets the due flag again, so a later call can
 * retry. Unforced sends look at the flags that these checks leave behind, so the checks have to
 * run first for automatic sends to open up.
 */
#include "core/save/saved_game_manager.h"

#include <array>

#include "core/profile/stored.h"
#include "core/save/sg_const.h"
#include "core/time/date_time_utils.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"

namespace {

// These count as set only when they hold exactly 1.
constexpr StoredInt DEVICE_CHECK_DUE{"firstOpen", 1};
constexpr StoredInt DEVICE_CHECK_ANSWERED{"sysnSuccess"};
constexpr StoredInt ACCOUNT_CHECK_DUE{"firstFBLogin", 1};
constexpr StoredInt ACCOUNT_CHECK_ANSWERED{"didSyscFB"};
constexpr StoredInt ACCOUNT_IS_THIS_PROFILE{"syscedFB"};

constexpr StoredFamily<StoredKey> LAST_SEND{"lastSyncTime"};
// Indexed by `SyncType`, so the order must follow the enum: FacebookId is 3 and takes the fourth
// name.
constexpr std::array SYNC_TYPE_NAMES{"WindowDeviceId", "AndroidDeviceId", "IoSDeviceId",
                                     "FacebookId"};

constexpr SyncType GetDeviceSysnType() {
#ifdef __ANDROID__
    return SyncType::AndroidDeviceId;
#else
    return SyncType::IoSDeviceId;
#endif
}

std::string GetLastSyncPrefKey(SyncType type) {
    return LAST_SEND[SYNC_TYPE_NAMES[static_cast<int>(type)]].Name();
}

void SetLastSyncTime(SyncType type) {
    DataTimeUtils::SetDate(GetLastSyncPrefKey(type), Clock::UtcNow());
}

bool IsDataSyncOnReinstallSuccess() {
    return DEVICE_CHECK_ANSWERED.Get() == 1;
}

void MarkSysnedOnNewOrReInstallSuccess() {
    DEVICE_CHECK_ANSWERED.Set(1);
}

void MarkPassFirstOpen() {
    DEVICE_CHECK_DUE.Set(0);
}

void MarkFirstFBLoginSuccess() {
    ACCOUNT_CHECK_DUE.Set(0);
}

void OfferNothing(const SysnFacebookDataEvent& handler) {
    handler(nullptr, false, {});
}

void Offer(const SyncData& record, int SyncData::*restoreCounter, Action onRestored,
           const SysnFacebookDataEvent& handler) {
    // The counter goes up on a copy, while the handler sees the record as stored. With a limit of
    // 3, a social record at 2 is still offered; once restored, the profile holds 3, the next send
    // carries it, and 3 < 3 turns the record down.
    SyncData counted = record;
    ++(counted.*restoreCounter);
    handler(&record, true, [counted, onRestored = std::move(onRestored)](bool restore) {
        if (!restore) {
            return;
        }
        SyncDataUtil::SetAllPlayerPrefData(counted);
        if (onRestored) {
            onRestored();
        }
    });
}

}  // namespace

void SavedGameManager::SendSyncData(std::string_view accountId, bool forceSend) {
    if (!IsOnline()) {
        return;
    }
    if (!accountId.empty()) {
        facebookId = accountId;
        // The two sends are independent: the social record can be held back here while the device
        // record still goes out below.
        if (forceSend || IsSyncedFromFBSuccess()) {
            Send(SyncType::FacebookId);
        }
    }
    if (forceSend || IsDataSyncOnReinstallSuccess()) {
        Send(GetDeviceSysnType());
    }
}

void SavedGameManager::Send(SyncType type) {
    // The record is gathered anew for this send, and the time is stamped only on success, so a
    // failed send does not count as the last one.
    SendData(SyncDataUtil::GetAllPlayerPrefData(), type, [type](bool success) {
        if (success) {
            SetLastSyncTime(type);
        }
    });
}

void SavedGameManager::SyncOnReinstall(SysnFacebookDataEvent handler) {
    if (!IsOnline() || !IsFirstOpen() || checkingDevice) {
        OfferNothing(handler);
        return;
    }
    MarkPassFirstOpen();
    // Set before the load, because a transport that answers at once clears it in `OnDeviceRecord`;
    // set afterwards, it would stay true and block later checks.
    checkingDevice = true;
    const auto onAnswer = [this, handler = std::move(handler)](const SyncData* data,
                                                               bool haveError) {
        OnDeviceRecord(data, haveError, handler);
    };
    LoadRemoteData(GetDeviceSysnType(), BoundTo(*this, onAnswer), SGConst::WAIT_RESPONSE_TIMEOUT);
}

void SavedGameManager::OnDeviceRecord(const SyncData* data, bool haveError,
                                      const SysnFacebookDataEvent& handler) {
    if (data && !data->deviceId.empty() &&
        data->reinstallSyncCounter < SGConst::MAX_REINSTALL_PERMISS) {
        Offer(*data, &SyncData::reinstallSyncCounter, {}, handler);
    } else {
        if (haveError) {
            DEVICE_CHECK_DUE.Set(1);
        }
        OfferNothing(handler);
    }
    MarkSysnedOnNewOrReInstallSuccess();
    checkingDevice = false;
}

// Once the check is spent or already waiting, the handler is not called at all, but the account id
// is still kept for the transport.
void SavedGameManager::SysnOnFacebookLogin(std::string_view accountId,
                                           SysnFacebookDataEvent handler) {
    if (!IsOnline() || accountId.empty()) {
        OfferNothing(handler);
        return;
    }
    facebookId = accountId;
    if (!IsFirstFBLogin() || checkingAccount) {
        return;
    }
    MarkFirstFBLoginSuccess();
    checkingAccount = true;
    const auto onAnswer = [this, handler = std::move(handler)](const SyncData* data,
                                                               bool haveError) {
        OnSocialRecord(data, haveError, handler);
    };
    LoadRemoteData(SyncType::FacebookId, BoundTo(*this, onAnswer), SGConst::WAIT_RESPONSE_TIMEOUT);
}

void SavedGameManager::OnSocialRecord(const SyncData* data, bool haveError,
                                      const SysnFacebookDataEvent& handler) {
    if (!IsValideData(data)) {
        if (haveError) {
            ACCOUNT_CHECK_DUE.Set(1);
        }
    } else if (IsExitOtherDeviceData(*data)) {
        // Marking waits for the player's yes: while the account is unmarked, unforced sends cannot
        // overwrite the record that was turned down.
        Offer(*data, &SyncData::syncCounter, MarkSyncedFBSuccess, handler);
    } else {
        // The record came from this device or names none, so there is nothing to choose between.
        MarkSyncedFBSuccess();
    }
    checkingAccount = false;
    ACCOUNT_CHECK_ANSWERED.Set(1);
}

bool SavedGameManager::IsValideData(const SyncData* data) {
    return data && data->syncCounter < SGConst::MAX_DEVICE_PER_FB_ACCOUNT;
}

bool SavedGameManager::IsExitOtherDeviceData(const SyncData& data) {
    return !data.deviceId.empty() && data.deviceId != GetDeviceId();
}

std::string SavedGameManager::GetDeviceId() {
    return Device::Id();
}

bool SavedGameManager::IsNetworkAvailable() {
    return Device::IsReachable();
}

bool SavedGameManager::IsFirstOpen() {
    return DEVICE_CHECK_DUE.Get() == 1;
}

bool SavedGameManager::IsFirstFBLogin() {
    return ACCOUNT_CHECK_DUE.Get() == 1;
}

bool SavedGameManager::IsSyncedFromFBSuccess() {
    return ACCOUNT_IS_THIS_PROFILE.Get() == 1;
}

bool SavedGameManager::IsDidSyncFromFB() {
    return ACCOUNT_CHECK_ANSWERED.Get() == 1;
}

void SavedGameManager::MarkSyncedFBSuccess() {
    ACCOUNT_IS_THIS_PROFILE.Set(1);
}

void SavedGameManager::SendData(const SyncData&, SyncType, std::function<void(bool)>) {}

// Drops the request without an answer, so a check started on this class keeps its waiting flag
// set.
void SavedGameManager::LoadRemoteData(SyncType, SysnDataResult, float) {}
