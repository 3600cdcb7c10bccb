// The prices of a revive, and the four ways to get one.
#include <algorithm>
#include <array>
#include <span>

#include "battle/flow/game_manager.h"
#include "battle/hud/revive_steps.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/hud/ui_save_me.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/sound/sound_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "shop/ads/ads_manager.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/analytics/fb_manager.h"
#include "shop/popup/dialog_inapp.h"

namespace {

// One price for every boss after the previous band's last one, up to and including lastBoss. A
// table must be sorted by lastBoss, because PriceAt searches it by halves.
struct PriceBand {
    int lastBoss;
    int price;
};

constexpr PriceBand BOSS_GOLD[] = {{2, 5000},   {5, 10000},  {9, 20000}, {14, 30000},
                                   {20, 40000}, {27, 50000}, {35, 60000}};
constexpr PriceBand BOSS_CRYSTALS[] = {{5, 1}, {13, 2}, {24, 3}, {35, 4}};

/// By the number of crystal revives already bought.
constexpr std::array MULTIPLIERS{"x1", "x2", "x4"};
constexpr int VIP_FOR_THIRD_REVIVE = 5;
constexpr int VIP_FOR_FOURTH_REVIVE = 12;

// Finds the first band whose lastBoss is not below the boss. Boss 6 is past the gold bands ending
// at 2 and 5, so it pays the 20000 of the band ending at 9. A boss beyond the last band pays that
// band's price.
int PriceAt(std::span<const PriceBand> bands, int boss) {
    const auto band = std::ranges::lower_bound(bands, boss, {}, &PriceBand::lastBoss);
    return (band == bands.end() ? bands.back() : *band).price;
}

// Zero stands for a death with no campaign boss behind it, and the callers then use the ordinary
// prices.
int KillerBoss() {
    return GameManager::Instance()->dieByBossCampaign;
}

void OfferShop(TextKey message, int tab) {
    UISaveMe& offer = *UISaveMe::instance;
    // The countdown is halted before the dialog opens, so it cannot run on underneath. The
    // dialog's last action starts it again.
    offer.StopCountDown();
    DialogConfirm::Instance().Show(
        Tr(message), [tab] { DialogInapp::Instance().Show(tab, true); },
        BoundTo(offer, [&offer] { offer.ResumeCountDown(); }));
}

void NoteChoice() {
    PlayClick();
    AnalysticManager::ClickSaveMe();
}

}  // namespace

int UIGameplay::reviveGoldBoss(int boss) {
    return PriceAt(BOSS_GOLD, boss);
}

int UIGameplay::reviveCrystalBoss(int boss) {
    return PriceAt(BOSS_CRYSTALS, boss);
}

// The price once a crystal revive no longer costs one; ClickRelifeCrystal settles that first.
// After a boss only the boss's band counts, so boss 14 asks 3. Otherwise VIP 12 and up pay 2 when
// one revive has been bought, and VIP 5 to 11 pay 2 each time.
int UIGameplay::CtystalRelifeCost() const {
    if (KillerBoss() != 0) {
        return reviveCrystalBoss(KillerBoss());
    }
    if (ItemManager::vip >= VIP_FOR_FOURTH_REVIVE) {
        return countRelife == 1 ? 2 : 4;
    }
    return ItemManager::vip >= VIP_FOR_THIRD_REVIVE ? 2 : 0;
}

void UIGameplay::ShowSaveMe() {
    if (!dialogSaveMe) {
        return;
    }
    // The labels cover counts 0 to 2. From the third purchase on the text is left as it was, which
    // keeps the index inside the array.
    if (txtRelifeCrystal && countRelife < std::ssize(MULTIPLIERS)) {
        txtRelifeCrystal->SetText(MULTIPLIERS[countRelife]);
    }
    dialogSaveMe->SetActive(true);
}

void UIGameplay::HideSaveMe() {
    if (dialogSaveMe) {
        dialogSaveMe->SetActive(false);
    }
}

void UIGameplay::ClickRelifeFree() {
    NoteChoice();
    Revive::Accept(*dialogSaveMe, false);
}

void UIGameplay::ClickRelifeGold() {
    NoteChoice();
    const int boss = KillerBoss();
    // Boss 10 costs 30000 from the table. Without a boss this is the price that UISaveMe worked
    // out when the offer was shown.
    const int price = boss != 0 ? reviveGoldBoss(boss) : UISaveMe::instance->GoldCost;
    if (!Revive::PayGold(price)) {
        OfferShop("msg_not_enough_gold", indexShow);
        return;
    }
    Revive::Accept(*dialogSaveMe, endless);
    Revive::ReportSpending(price);
}

void UIGameplay::ClickRelifeCrystal() {
    NoteChoice();
    // The first crystal revive costs one. Later ones still do below VIP 5, unless a campaign boss
    // made the kill.
    const bool costsOne =
        countRelife < 1 || (ItemManager::vip < VIP_FOR_THIRD_REVIVE && KillerBoss() == 0);
    const bool paid = Revive::PayCrystals(costsOne ? 1 : CtystalRelifeCost());
    // At the higher prices a refused attempt counts too.
    if (paid || !costsOne) {
        ++countRelife;
    }
    if (!paid) {
        OfferShop("msg_not_enough_crystal", DialogInapp::TAB_CRYSTAL);
        return;
    }
    Revive::Accept(*dialogSaveMe, endless);
    if (costsOne) {
        Revive::ReportSpending(Revive::CRYSTAL_WORTH);
    }
}

// Only starts the video. The revive itself waits for RelifeDone.
void UIGameplay::ClickRelifeVideo() {
    PlayClick();
    ItemManager::SetCountClickVideoReward();
    AdsManager::Instance().ShowRewarded(AdsManager::REVIVE);
}

Sequence UIGameplay::RelifeDone() {
    // The ad manager owns this sequence, so it can outlive the battle or the offer.
    const Ref<SceneObject> offer = dialogSaveMe;
    // The reference above is copied before this wait because the screen may be gone after it.
    // Members are read only past the check that the offer still exists and is showing.
    co_await NextFrame();
    if (!offer || !offer->IsActiveSelf()) {
        co_return;
    }
    Time::SetScale(1);
    AnalysticManager::VideoWatching("RelifeDone");
    Revive::Accept(*offer, endless);
    FBManager::PutEventFB("TimesShowVideo", 1, {{"fb_content_id", "Relife"}});
}
