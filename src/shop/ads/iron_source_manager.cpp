/*
 * Reads the network's keys from the settings and answers its video events. Opening a video stops
 * game time and sound, and both the closed and the ended event bring them back. The ended event
 * also starts the action left with AddAction.
 */
#include "shop/ads/iron_source_manager.h"

#include "battle/hud/ui_save_me.h"
#include "core/debug/trel_debug.h"
#include "core/inventory/item_manager.h"
#include "engine/audio/audio.h"
#include "engine/platform/config.h"
#include "engine/scene/time.h"

void IronSourceManager::OnCreate() {
    MY_APP_KEY_ANDROID = Config::GetString("ads.secondNetwork.androidKey");
    MY_APP_KEY_IOS = Config::GetString("ads.secondNetwork.iosKey");
}

void IronSourceManager::RewardedVideoAdOpenedEvent() {
    Time::SetScale(0);
    Audio::SetListenerPaused(true);
    ItemManager::SetOpenVideoReward();
    TrelDebug::LogMessage("Load iron done!");
}

void IronSourceManager::RewardedVideoAdClosedEvent() {
    Time::SetScale(1);
    if (UISaveMe::instance) {
        UISaveMe::instance->ResumeCountDown();
    }
    Audio::SetListenerPaused(false);
}

void IronSourceManager::RewardedVideoAdEndedEvent() {
    Time::SetScale(1);
    // The slot is emptied before the action starts, so a repeated event finds nothing to run.
    if (std::optional<Sequence> action = std::exchange(endVideoAction, std::nullopt)) {
        Start(std::move(*action));
    }
    Audio::SetListenerPaused(false);
}
