/*
 * Keeps payment and revival apart: a caller that charges first pays by one of the two methods,
 * which check the wallet before taking anything, and calls `Accept` only on success.
 */
#include "battle/hud/revive_steps.h"

#include "battle/flow/game_manager.h"
#include "battle/hud/dialog_pause_ads.h"
#include "core/profile/progress.h"
#include "home/screen/event_back_button.h"
#include "shop/analytics/fb_manager.h"
#include "shop/wallet/gold_inapp.h"

void Revive::Accept(SceneObject& offer, bool keepsEndlessRun) {
    // While this flag is set, the battle screen expects the back key to leave the battle, which
    // must not happen to a revived run.
    EventBackButton::Instance().endGameSuccess = false;
    if (keepsEndlessRun && !GameManager::Instance()->isTournament) {
        EndlessSave::RESUMABLE.Set();
    }
    offer.SetActive(false);
    DialogPauseAds::Instance().Show();
}

bool Revive::PayGold(int price) {
    GoldInapp& wallet = GoldInapp::Instance();
    if (!wallet.CheckGold(price)) {
        return false;
    }
    wallet.UpdateGold(-price, SpendGold::Relife);
    return true;
}

bool Revive::PayCrystals(int price) {
    GoldInapp& wallet = GoldInapp::Instance();
    if (!wallet.CheckCrystal(price)) {
        return false;
    }
    wallet.UpdateCrystal(-price, SpendCrystal::Relife);
    return true;
}

void Revive::ReportSpending(int worth) {
    FBManager::PutEventFB("fb_mobile_spent_credits", static_cast<float>(worth),
                          {{"fb_content_id", "Relife"}});
}
