/*
 * Fills one panel with what was won and plays it in two stages. The entry points reset the slots,
 * fill them and start Reveal, which switches uiReward on, waits, and then hands over to
 * uiRewardResult. A skip stops that sequence and makes the handover itself. The slots are reused
 * from one showing to the next, so Reset has to come before any of them is filled.
 */
#include "rewards/panel/ui_reward_all.h"

#include <algorithm>
#include <array>

#include "core/localization/tr.h"
#include "core/profile/purchases.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/motion/tween.h"
#include "engine/platform/clock.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/subscriptions/subscription_manager.h"

namespace {

using enum TypeRewardAll;

// An amount of 9 stands there at once; 10 and up count from 0.
constexpr int SMALLEST_COUNTED_AMOUNT = 10;
constexpr float COUNT_SECONDS = 0.5f;
constexpr int SUBSCRIPTION_DAYS = 30;

// `pay` does the granting, while `kinds` and `amounts` only feed the display, so a change to what
// the manager pays must be matched here.
struct SubscriptionAward {
    const char* title;
    Subscriptions::Keys keys;
    void (SubscriptionManager::*pay)();
    std::array<TypeRewardAll, 3> kinds;
    std::array<int, 3> amounts;
};

// The order matters: subscription n is element n - 1, so 1 is golden and 3 is legendary.
constexpr SubscriptionAward SUBSCRIPTIONS[] = {
    {"txt_goldsub",
     Subscriptions::GOLDEN,
     &SubscriptionManager::GetDailyAwardByGoldenSubscription,
     {GOLD, ITEM_POWER, ITEM_SUPER},
     {1000, 1, 1}},
    {"txt_crystalsub",
     Subscriptions::CRYSTAL,
     &SubscriptionManager::GetDailyAwardByCrystalSubscription,
     {CRYSTAL, ITEM_MISSILE, ITEM_SHIELD},
     {5, 1, 1}},
    {"txt_legendarysub",
     Subscriptions::LEGENDARY,
     &SubscriptionManager::GetDailyAwardLegendarySubscription,
     {NORMAL_CHEST, EPIC_CHEST, ITEM_LIFE},
     {1, 1, 1}},
};

// Null for 0, which is ShowItem's default, and for any other number outside the table.
const SubscriptionAward* FindSubscription(int typeSub) {
    return typeSub >= 1 && typeSub <= std::ssize(SUBSCRIPTIONS) ? &SUBSCRIPTIONS[typeSub - 1]
                                                                : nullptr;
}

}  // namespace

void ItemRewardAll::Show(const Reward& shown) {
    reward = shown;
    // A count still running from the last showing would overwrite the new figure.
    Tween::KillAll(txtValue->Object());
    imgItem->sprite = reward.Picture();
    txtValue->SetText(reward.amount == 0 ? Tr("title_unlock") : reward.Figure());
    Object().SetActive(true);
}

// Reads `reward`, which is why Show stores it before it switches the object on.
void ItemRewardAll::OnEnable() {
    if (reward.amount < SMALLEST_COUNTED_AMOUNT) {
        return;
    }
    Tween::Value(txtValue->Object(), 0, 1, COUNT_SECONDS, [this](float share) {
        // Worked in double, as a float holds whole numbers exactly only up to 16,777,216. An
        // amount of 5000 reads 2500 at a share of 0.5.
        const auto reached = static_cast<int>(static_cast<double>(reward.amount) * share);
        txtValue->SetText(Reward{reward.kind, reached}.Figure());
    }).InRealTime();
}

void UIRewardAll::OnCreate() {
    instance = this;
}

void UIRewardAll::ShowGold(int value, bool isOnlyAnim) {
    ShowCurrency({GOLD, value}, isOnlyAnim);
}

void UIRewardAll::ShowCrystal(int value, bool isOnlyAnim) {
    ShowCurrency({CRYSTAL, value}, isOnlyAnim);
}

void UIRewardAll::ShowReward(const Reward& reward) {
    // These two light every icon slot, which IconFlight plays as a shower; any other kind lights
    // one.
    if (reward.kind == GOLD) {
        ShowGold(reward.amount);
    } else if (reward.kind == CRYSTAL) {
        ShowCrystal(reward.amount);
    } else {
        ShowItem({reward.kind}, {reward.amount});
    }
}

void UIRewardAll::ShowCurrency(const Reward& reward, bool isOnlyAnim) {
    Reset();
    FillIcons(reward.kind);
    itemReward.front()->Show(reward);
    // No money is ever unlocked, not even an amount of 0.
    itemReward.front()->txtValue->SetText(reward.Figure());
    StartReveal(isOnlyAnim);
}

void UIRewardAll::ShowItem(const std::vector<TypeRewardAll>& itemType,
                           const std::vector<int>& valueItem, bool isRewardSub, bool isOnlyAnim,
                           int typeSub, std::string_view timeSub, int dayLeft) {
    Reset();
    if (isRewardSub) {
        topSub->SetActive(true);
        if (const SubscriptionAward* subscription = FindSubscription(typeSub)) {
            txtTitleSub->SetText(Tr(subscription->title));
        }
        txtTimeSub->SetText(fmt::format("{} {} - {}", dayLeft, Tr("title_day"), timeSub));
    }
    // The shortest bound wins: three kinds with two amounts show two entries. itemReward is built
    // to the same length as imgItem, so it needs no bound of its own.
    const std::size_t count = std::min({itemType.size(), valueItem.size(), imgItem.size()});
    for (std::size_t i = 0; i < count; ++i) {
        imgItem[i]->sprite = PictureOf(itemType[i]);
        imgItem[i]->Object().SetActive(true);
        itemReward[i]->Show({itemType[i], valueItem[i]});
    }
    StartReveal(isOnlyAnim);
}

void UIRewardAll::ShowOnlyAnim(TypeRewardAll typeReward) {
    // Has to come before the changes below, since it switches the backdrop and the taps back on.
    Reset();
    FillIcons(typeReward);
    revealBackdrop->SetActive(false);
    isAllowSkip = false;
    // Only a flourish over what is on screen: the taps go through to it.
    SetCatchesTaps(false);
    // Goes around StartReveal, which would play the sound and allow skipping again.
    Start(Reveal(false));
}

void UIRewardAll::ShowSubscription(int typeSub) {
    const SubscriptionAward* award = FindSubscription(typeSub);
    if (!award) {
        return;
    }
    const Subscriptions::Keys& keys = award->keys;
    if (keys.daysPaid.Get() > SUBSCRIPTION_DAYS) {
        keys.active.Set(false);
        return;
    }
    SubscriptionManager& manager = SubscriptionManager::Instance();
    // The stored flag and the manager's own check must both hold. The cast relies on
    // SubscriptionState using the same numbers as the table.
    if (!keys.active.Get() || !manager.CheckSubscription(static_cast<SubscriptionState>(typeSub))) {
        return;
    }
    (manager.*award->pay)();

    const DateTime now = Clock::Now();
    // With no stored end this comes to zero.
    const TimeSpan left = keys.end.GetOr(now) - now;
    // With 12 days paid the header says 18 left; a count past 30 gives 0, not a negative number.
    ShowItem({award->kinds.begin(), award->kinds.end()},
             {award->amounts.begin(), award->amounts.end()}, true, false, typeSub,
             fmt::format("{}:{}:{}", left.Hours(), left.Minutes(), left.Seconds()),
             std::max(SUBSCRIPTION_DAYS - keys.daysPaid.Get(), 0));
}

// Only closes the list. It grants nothing, so repeated taps cannot pay twice.
void UIRewardAll::ClickClaim() {
    PlayClick();
    uiRewardResult->SetActive(false);
}

void UIRewardAll::ClickSkipAnim() {
    if (!isAllowSkip) {
        return;
    }
    PlayClick();
    // A Reveal left waiting would resume and could open the list again after the player had closed
    // it.
    StopAllSequences();
    uiReward->SetActive(false);
    uiRewardResult->SetActive(true);
}

void UIRewardAll::SetCatchesTaps(bool catches) {
    // Without a Group on the layer this does nothing; AddReveal adds one.
    if (auto* layer = uiReward->Get<Group>()) {
        layer->blocksTaps = catches;
    }
}

void UIRewardAll::Reset() {
    revealBackdrop->SetActive(true);
    SetCatchesTaps(true);
    for (std::size_t i = 0; i < imgItem.size(); ++i) {
        imgItem[i]->Object().SetActive(false);
        itemReward[i]->Object().SetActive(false);
    }
    topSub->SetActive(false);
}

// Switches on the full set, because IconFlight tells a shower from a hover by the number of active
// icons.
void UIRewardAll::FillIcons(TypeRewardAll kind) {
    for (const Ref<Image>& icon : imgItem) {
        icon->sprite = PictureOf(kind);
        icon->Object().SetActive(true);
    }
}

void UIRewardAll::StartReveal(bool isOnlyAnim) {
    isAllowSkip = true;
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_DAILYTASK_START);
    Start(Reveal(!isOnlyAnim));
}

Sequence UIRewardAll::Reveal(bool thenList) {
    // Off first, so that a reveal that is under way starts its flight again.
    uiReward->SetActive(false);
    uiReward->SetActive(true);
    // Long enough for the last icon of a shower, which arrives after 1.175 seconds.
    co_await RealSeconds(REVEAL_SECONDS);
    if (thenList) {
        uiRewardResult->SetActive(true);
    }
    uiReward->SetActive(false);
}
