/*
 * Runs the 28-day gift popup. OnCreate sets what depends on the VIP level and on the goods owned,
 * Show marks the days, and ClickGetDailyGift pays the day on offer. An ordinary day then closes
 * the popup and leads to a sales offer, while the last day first plays a timed reveal. Days count
 * from 1 and cells from 0, so day 5 is index 4. `ItemManager::isShowDailyGift` is raised when a
 * gift is offered and lowered when the popup is disabled.
 */
#include "rewards/gifts/ui_daily_gift_new.h"

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/activity.h"
#include "core/profile/hangar.h"
#include "core/profile/purchases.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screen/home_controller.h"
#include "rewards/panel/ui_reward_all.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/analytics/fb_manager.h"
#include "shop/offers/ui_recommend_startpack.h"

using enum TypeRewardAll;

// clang-format off
const std::array<Reward, UIDailyGiftNew::DAY_COUNT - 1> UIDailyGiftNew::GIFTS{{
    {GOLD, 1000}, {ITEM_POWER, 3}, {ITEM_SUPER, 2}, {CRYSTAL, 1},
    {NUM_SPACE4, 2}, {ITEM_SHIELD, 1}, {CRYSTAL, 2},
    {NUM_SPACE5, 2}, {GOLD, 2000}, {ITEM_MISSILE, 1}, {ITEM_LIFE, 1},
    {NUM_SPACE6, 2}, {ITEM_SUPER, 3}, {CRYSTAL, 2},
    {ITEM_SHIELD, 2}, {GOLD, 3000}, {NUM_SPACE7, 2}, {ITEM_MISSILE, 2},
    {ITEM_LIFE, 2}, {NUM_SPACE8, 2}, {CRYSTAL, 3},
    {NORMAL_CHEST, 2}, {NUM_SPACE9, 2}, {GOLD, 5000}, {CRYSTAL, 4},
    {NUM_SPACE10, 2}, {EPIC_CHEST, 2},
}};
// clang-format on

const std::array<UIDailyGiftNew::VipExtra, 5> UIDailyGiftNew::VIP_EXTRAS{{
    {1, {GOLD, 1000}},
    {2, {NORMAL_CHEST, 1}},
    {4, {CRYSTAL, 1}},
    {7, {TICKET_MINISHIP, 1}},
    {8, {EPIC_CHEST, 1}},
}};

namespace {

using LastGift = UIDailyGiftNew::LastGift;

constexpr int VIP_FOR_DOUBLE_GIFT = 9;
constexpr int LAST_DAY_OF_START_PACKS = 3;
constexpr int START_PACK_COUNT = 4;
constexpr int LAST_GIFT_CRYSTALS = 10;
constexpr float LAST_GIFT_SECONDS = 2.5f;
constexpr float LAST_GIFT_PAUSE_SECONDS = 0.2f;

constexpr RewardSource FROM_GIFT{CollectGold::DailyGift, CollectCrystal::DailyGift,
                                 CollectChest::DailyGift};
constexpr RewardSource FROM_VIP{CollectGold::VIPdailyreward, CollectCrystal::VIPdailyReward,
                                CollectChest::DailyVipReward};

// Ties a card to its stored level and its title. The order of `GIFT_CARDS` is the order in which
// missing cards are given.
struct GiftCard {
    LastGift gift;
    StoredInt level;
    LocalizationKey title;
};

constexpr GiftCard GIFT_CARDS[] = {
    {LastGift::SlowEnemyCard, Cards::SLOW_ENEMY, LocalizationKey::title_slowdown_bronze},
    {LastGift::SlowBulletCard, Cards::SLOW_BULLET, LocalizationKey::title_bullet_slow_bronze},
    {LastGift::BombDamageCard, Cards::BOMB_DAMAGE, LocalizationKey::title_bombDamage_bronze},
};

// A day whose event is sent once per profile. The stored flag keeps later cycles from sending it
// again.
struct TrackedDay {
    int day;
    StoredFlag sent;
    const char* event;
};

constexpr TrackedDay TRACKED_DAYS[] = {
    {3, StoredFlag("TrackDaily3"), "Daily_Gift3"},
    {7, StoredFlag("TrackDaily7"), "Daily_Gift7"},
};

// Owning any one of the three skins rules out the skin, and a card counts as missing at level 0.
// With skin 2 and the slow enemy card owned but no slow bullet card, the answer is SlowBulletCard.
// The answer can change as soon as the gift is given, so ask before giving and keep the result.
LastGift NextLastGift() {
    const auto skins = Hangar::SKIN_OWNED[1];
    if (!skins[1].Get() && !skins[2].Get() && !skins[3].Get()) {
        return LastGift::Skin;
    }
    for (const GiftCard& card : GIFT_CARDS) {
        if (card.level.Get() == 0) {
            return card.gift;
        }
    }
    return LastGift::Crystals;
}

// Levels add up: a VIP 4 gets a wheel turn, 1000 gold, a normal chest and a crystal. These amounts
// are not doubled at VIP 9.
void PayVipExtras() {
    if (ItemManager::vip >= UIDailyGiftNew::VIP_EXTRAS.front().level) {
        Spins::TURNS.Add(1);
    }
    for (const UIDailyGiftNew::VipExtra& extra : UIDailyGiftNew::VIP_EXTRAS) {
        if (ItemManager::vip >= extra.level) {
            extra.reward.Grant(FROM_VIP);
        }
    }
}

void ReportDay(int day) {
    AnalysticManager::DailyGift(day);
    for (const TrackedDay& tracked : TRACKED_DAYS) {
        if (tracked.day == day && !tracked.sent.Get()) {
            FBManager::AppsFlyerTrackEvent(tracked.event);
            tracked.sent.Set();
        }
    }
}

void AskForSalePack() {
    if (HomeController* home = HomeController::Existing()) {
        home->ActiveSalePack();
    }
}

// Chooses what opens after an ordinary day: nothing on day 1, otherwise a start pack while those
// still run, and else the home screen's sale pack.
void FollowUp(int day) {
    if (day == 1) {
        return;
    }
    if (!Offers::START_PACKS_OVER.Get()) {
        // During the best sale neither a start pack nor the sale pack is opened from here.
        if (GAMESTATE::isBestSale) {
            return;
        }
        int pack = ItemManager::GetCurrentStartPack();
        if (pack <= START_PACK_COUNT && Purchases::START_PACK[pack + 1].Get()) {
            ItemManager::SetCurrentStartPack();
            // `pack` was read before the stored number moved on, so the copy is raised by hand. If
            // it goes from 4 to 5, no start pack is left and the sale pack is asked for instead.
            ++pack;
        }
        if (pack <= START_PACK_COUNT) {
            UIRecommendStartpack::Instance().Show(pack);
            return;
        }
    }
    AskForSalePack();
}

}  // namespace

// The VIP marks are set here and not again in Show, which relies on `vipObj` being settled
// already.
void UIDailyGiftNew::OnCreate() {
    SingletonPopup::OnCreate();
    const int vip = ItemManager::vip;
    vipObj->SetActive(vip >= 1);
    showVip->sprite = fmt::format("vip/badge{}", vip);
    for (std::size_t i = 0; i < VIP_EXTRAS.size(); ++i) {
        vipContents[i]->SetActive(vip >= VIP_EXTRAS[i].level);
    }
    for (const Ref<SceneObject>& mark : contentV9) {
        mark->SetActive(vip >= VIP_FOR_DOUBLE_GIFT);
    }
    // Uses the same choice as GiveLastGift, so the preview matches the gift as long as the
    // player's skins and cards stay the same.
    lastGiftPreview->sprite = listSprReward[static_cast<int>(NextLastGift())];
}

// The flag is shared, so a popup that has been superseded must not lower it for its successor.
void UIDailyGiftNew::OnDisable() {
    if (!IsSuperseded()) {
        ItemManager::isShowDailyGift = false;
    }
}

void UIDailyGiftNew::Show(int dayReturn, bool isShowClose) {
    // A day outside 1 to 28 is never offered. The popup then opens for viewing, as if
    // `isShowClose` had been set.
    const bool isCollecting = !isShowClose && dayReturn >= 1 && dayReturn <= DAY_COUNT;
    UIRewardAll::instance->isAllowShowSub = isCollecting;
    if (isCollecting) {
        ItemManager::isShowDailyGift = true;
        ItemManager::SetTimeReceiveCrystal(0);
    }
    // While collecting, today's gift is not yet counted as collected. For day 5 this gives 4:
    // indices 0 to 3 are covered and index 4 is on offer. When only viewing, day 5 covers indices
    // 0 to 4 and offers none.
    const int collected = isCollecting ? dayReturn - 1 : dayReturn;
    for (int i = 0; i < DAY_COUNT; ++i) {
        const bool isOnOffer = isCollecting && i == collected;
        listDayBg[i].cover->SetActive(i < collected);
        listDayBg[i].button->interactable = isOnOffer;
        listDayBg[i].highlight->SetActive(isOnOffer);
    }
    // The close button is hidden while a gift waits to be collected.
    btnClose->Object().SetActive(!isCollecting);
    hint->SetActive(isCollecting && !vipObj->IsActiveSelf());
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_DAILY_START);
    BasePopup::Show();
}

void UIDailyGiftNew::ClickClose() {
    PlayClick();
    Hide();
}

void UIDailyGiftNew::ClickGetDailyGift(int index) {
    const int day = index + 1;
    // Checks the home screen's counter itself, not what Show was given, so a cell pays only on its
    // own day. `isGot` stops a second tap during the closing or the reveal.
    if (isGot || HomeController::dayReturn != day) {
        return;
    }
    isGot = true;
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_DAILY_SUCCESS);
    listDayBg[index].highlight->SetActive(false);
    listDayBg[index].cover->SetActive(true);
    ItemManager::SetTimeReceiveCrystal(0);
    ItemManager::SetDayPlayed();
    PayVipExtras();
    ReportDay(day);
    // Must come before FollowUp, which reads this flag. From day 4 on it goes past the start
    // packs, so they can follow only days 2 and 3.
    if (day > LAST_DAY_OF_START_PACKS) {
        Offers::START_PACKS_OVER.Set();
    }

    const int x2GiftVip9 = ItemManager::vip >= VIP_FOR_DOUBLE_GIFT ? 2 : 1;
    if (day == DAY_COUNT) {
        GiveLastGift(x2GiftVip9);
    } else {
        // The table entry is copied with its doubled amount, so that payment and display agree.
        // Day 2 lists 3 power items, and a VIP 9 gets and sees 6.
        const Reward gift{GIFTS[index].kind, GIFTS[index].amount * x2GiftVip9};
        gift.Grant(FROM_GIFT);
        UIRewardAll::instance->ShowItem({gift.kind}, {gift.amount}, false, true);
        Hide([day] { FollowUp(day); });
    }
    UIRewardAll::instance->ShowRewardSubscription();
}

// The multiplier affects only the crystals, 10 or 20 of them. A skin or a card is given once,
// whatever the VIP level.
void UIDailyGiftNew::GiveLastGift(int multiplier) {
    const LastGift gift = NextLastGift();
    if (gift == LastGift::Skin) {
        Hangar::SKIN_OWNED[1][1].Set();
        SetTextReward("Pulse Blast Gain");
    } else if (gift == LastGift::Crystals) {
        Reward{CRYSTAL, LAST_GIFT_CRYSTALS * multiplier}.Grant(FROM_GIFT);
        SetTextReward(LAST_GIFT_CRYSTALS * multiplier);
    } else {
        // The search result is used unchecked, because only card gifts reach this branch and each
        // has an entry in `GIFT_CARDS`. A new card in `LastGift` needs an entry there too.
        const GiftCard& card = *std::ranges::find(GIFT_CARDS, gift, &GiftCard::gift);
        card.level.Set(1);
        SetTextReward(Tr(card.title));
    }
    iconReward->sprite = listSprReward[static_cast<int>(gift)];
    Start(WaitHide());
}

void UIDailyGiftNew::SetTextReward(std::string_view strValue) {
    txtReward->SetText(fmt::format("{} {}", Tr("msg_"), strValue));
}

// The formatted string converts to a string_view, so this calls the other overload and not itself.
void UIDailyGiftNew::SetTextReward(int value) {
    SetTextReward(fmt::format("x{}", value));
}

// The gift has been paid before this starts, so cutting the sequence short loses only the reveal.
// The sale pack is asked for through Hide, after the dialog has been seen for 2.5 seconds and a
// pause of 0.2 has passed.
Sequence UIDailyGiftNew::WaitHide() {
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_CLICK_GETCOINDAILY);
    panelReward->SetActive(true);
    co_await Seconds(LAST_GIFT_SECONDS);
    panelReward->SetActive(false);
    co_await Seconds(LAST_GIFT_PAUSE_SECONDS);
    Hide(AskForSalePack);
}
