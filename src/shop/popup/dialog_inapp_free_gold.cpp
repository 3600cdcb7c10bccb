/*
 * Offers, times and pays the shop's free gold. OfferFreeGold sets the range and reads the stored
 * unlock time, OnFrame shows the countdown to it, and a click starts a sequence that draws the
 * amount, records it as owed, locks the button and pays after the display. Recording before paying
 * lets a closing shop or a quitting game settle the debt early.
 */
#include "battle/flow/end_game_gold_manager.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/time/date_time_utils.h"
#include "core/time/time_from_to_google.h"
#include "core/utilities/text_extensions.h"
#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kit/buttons.h"
#include "rewards/panel/owed_rewards.h"
#include "rewards/quests/daily_quest_manager.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/analytics/fb_manager.h"
#include "shop/analytics/fb_remote_config_manager.h"
#include "shop/popup/dialog_inapp.h"

namespace {

constexpr StoredDate UNLOCK_TIME{"CountDownFreeGold"};

constexpr int REPLAY_DIVISOR = 10;
constexpr float SPREAD = 0.3f;
constexpr int GOLD_STEP = 10;
constexpr float LEAD_IN_SECONDS = 0.2f;
constexpr float SHOW_SECONDS = 3.1f;

int GoldIndex() {
    const auto& config = FBRemoteConfigManager::Instance();
    const int goldIndex =
        config.GetIntValue(config.IsSpendUserGroup() ? RemoteConfigKey::spend_users_gold_index
                                                     : RemoteConfigKey::not_spend_users_gold_index);
    // A configured 0 counts as 1, since the index multiplies the gold and 0 would wipe out the
    // offer.
    return goldIndex == 0 ? 1 : goldIndex;
}

}  // namespace

void DialogInapp::OfferFreeGold() {
    const int gold =
        EndGameGoldManager::LevelToGoldReward(Progress::LEVEL.Get(), 0, REPLAY_DIVISOR) *
        GoldIndex();
    // Both ends round down to hundreds: 1234 gold has a spread of 370, so the range is 800 to
    // 1600.
    const auto spread = static_cast<int>(static_cast<float>(gold) * SPREAD);
    finalMaxGold = (gold + spread) / 100 * 100;
    finalMinGold = (gold - spread) / 100 * 100;
    txtContentFreeGold->SetText(Tr("msg_watch_video", Tr("txt_upto_gold", Grouped(finalMaxGold))));
    UpdateTime();
}

void DialogInapp::UpdateTime() {
    // With no stored date, the minimum makes the gold free at once.
    timeRemainVideo = UNLOCK_TIME.GetOr(DateTime::MinValue());
}

void DialogInapp::OnFrame() {
    const TimeSpan left = timeRemainVideo - TimeFromToGoogle::Instance().Now();
    const bool isFree = left <= TimeSpan{};
    btnFreeGold->interactable = isFree;
    Kit::SetTone(*btnFreeGold, isFree ? Tone::Amber : Tone::Waiting);
    txtCountVideo->SetText(
        isFree ? Tr("btn_free")
               : DateTimeUtils::FormatTime(left.Hours(), left.Minutes(), left.Seconds()));
}

void DialogInapp::ClickFreeGold() {
    // The lock is stored only after the lead-in, so until then the running sequence is what stops
    // a second click.
    if (receiving.IsRunning() || timeRemainVideo > TimeFromToGoogle::Instance().Now()) {
        return;
    }
    PlayClick();
    ItemManager::SetCountClickVideoReward();
    receiving = Start(ReceiveFreeGold());
}

Sequence DialogInapp::ReceiveFreeGold() {
    co_await Seconds(LEAD_IN_SECONDS);
    AnalysticManager::VideoWatching("FreeGold");
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_DAILYTASK_START);
    ItemManager::isAnimGoldReceive = true;
    DailyQuestManager::UpdateData(1, TypeDailyQuest::SOCIAL, IDDailyQuest::SOCIAL_WATCH_VIDEO);

    const int steps = (finalMaxGold - finalMinGold) / GOLD_STEP;
    // From 800 to 1600 there are 80 steps, so a draw of 0 gives 800 and one of 80 gives 1600.
    const int gold = finalMinGold + GOLD_STEP * Random::Int(0, steps + 1);
    // The debt and the lock are set with no wait between them, so stopping the sequence leaves
    // both or neither.
    OwedRewards::FREE_GOLD.Owe({{TypeRewardAll::GOLD, gold}});
    UNLOCK_TIME.Set(TimeFromToGoogle::Instance().Now().AddSeconds(timeResetVideo));
    UpdateTime();
    txtGoldReceive->SetText(Tr("msg_get_gold_in_game", Grouped(gold)));
    fxReceiveGold->SetActive(true);
    FBManager::PutEventFB("TimesShowVideo", 1, {});

    co_await Seconds(SHOW_SECONDS);
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_CLICK_GETCOINDAILY);
    PayFreeGold();
}

// Reached from the sequence, from hiding and from quitting, so it also runs when nothing is owed.
void DialogInapp::PayFreeGold() {
    OwedRewards::FREE_GOLD.PayAll();
    ItemManager::isAnimGoldReceive = false;
    fxReceiveGold->SetActive(false);
}
