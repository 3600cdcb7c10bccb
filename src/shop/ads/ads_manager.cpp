/*
 * Plays a rewarded video and pays for it when it ends. ShowRewarded notes the purpose and the
 * scene count, and the callback checks both before GrantReward picks the prize. Prizes that take
 * time run as a sequence on this object, which outlives scenes, while OnFrame watches the screen
 * they belong to.
 */
#include "shop/ads/ads_manager.h"

#include "battle/hud/ui_gameplay.h"
#include "battle/hud/ui_save_me.h"
#include "engine/platform/log.h"
#include "engine/scene/scenes.h"
#include "home/boosters/ui_custom_item.h"
#include "rewards/panel/ui_reward_all.h"
#include "rewards/spin/spin_controller.h"
#include "shop/wallet/gold_inapp.h"

AdsManager& AdsManager::Instance() {
    if (!_instance) {
        SceneObject& object = SceneObject::Create("[AdsManager]");
        object.KeepAcrossScenes();
        _instance = object.Add<AdsManager>();
    }
    return *_instance;
}

void AdsManager::OnFirstFrame() {
    Log::Info("Rewarded videos initialised: {}", service.IsSupported());
}

void AdsManager::OnFrame() {
    // The reference turns empty when the screen is destroyed, and the sequence must not go on
    // working with it.
    if (!rewardedScreen) {
        rewarding.Stop();
    }
}

void AdsManager::ShowRewarded(int num) {
    adNum = num;
    sceneLoadsAtRequest = Scenes::LoadCount();
    Log::Info("Rewarded video {} requested", num);
    if (service.IsReady()) {
        service.Show(Object(), [this](ShowResult result) { AdCallbackhanler(result); });
    }
}

void AdsManager::AdCallbackhanler(ShowResult result) {
    // Another scene has loaded since the request, so neither the prize nor the skip below may
    // reach the new one.
    if (sceneLoadsAtRequest != Scenes::LoadCount()) {
        return;
    }
    if (result == ShowResult::Finished) {
        Log::Info("Rewarded video {} finished", adNum);
        GrantReward();
    } else if (adNum == REVIVE && UISaveMe::instance) {
        // A revive video that failed or was skipped counts as turning the revive down.
        UISaveMe::instance->ClickSkip();
    }
}

void AdsManager::GrantReward() {
    if (adNum == FREE_SPIN) {
        if (SpinController* spin = SpinController::Existing()) {
            RunFor(*spin, spin->FreeSpinDone());
        }
    } else if (adNum >= POWER_UP && adNum <= SHIELD) {
        // Purposes 2 to 6 are the boosters, so those constants must stay consecutive.
        if (UICustomItem* boosters = UICustomItem::Existing()) {
            boosters->WatchSuccess(adNum);
        }
    } else if (adNum == FREE_CRYSTALS) {
        GoldInapp::Instance().UpdateCrystal(CRYSTALS_PER_VIDEO, CollectCrystal::DailyGift);
        // Every other gift says what it gave; without the panel the crystals arrive unnoticed.
        if (UIRewardAll::instance) {
            UIRewardAll::instance->ShowCrystal(CRYSTALS_PER_VIDEO);
        }
    } else if (adNum == REVIVE && UIGameplay::instance) {
        RunFor(*UIGameplay::instance, UIGameplay::instance->RelifeDone());
    }
}

void AdsManager::RunFor(Component& screen, Sequence sequence) {
    // One handle serves all prizes: the sequence before is stopped first, or nothing could stop it
    // later.
    rewarding.Stop();
    rewardedScreen = screen;
    rewarding = Start(std::move(sequence));
}
