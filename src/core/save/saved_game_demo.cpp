/*
 * Sends a record on the first frame, and on a social login puts the stored record to the player in
 * a yes/no dialog, whose answer goes back to the manager.
 */
#include "core/save/saved_game_demo.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/save/saved_game_manager.h"
#include "core/save/sg_const.h"

namespace {

void AskToRestore(const SyncData* data, bool success, const RestoreChoice& choose) {
    if (!success) {
        return;
    }
    // The answer may come after this call, so the lambda keeps its own copy; `choose` runs last
    // because it writes the record again with its counter raised.
    const auto restore = [record = *data, choose] {
        SyncDataUtil::SetAllPlayerPrefData(record);
        choose(true);
    };
    DialogConfirm::Instance().Show("Do you want to get last game state?", restore,
                                   [choose] { choose(false); });
}

}  // namespace

void SavedGameDemo::OnFirstFrame() {
    SGConst::MIN_SYNC_DURATION_IN_SECONDS = 3600;
    SavedGameManager::Instance().SendSyncData("......", false);
}

void SavedGameDemo::OnFacebookLoginSuccessEventCallback() {
    SavedGameManager::Instance().SysnOnFacebookLogin("............", AskToRestore);
}
