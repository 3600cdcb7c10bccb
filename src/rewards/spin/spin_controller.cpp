/*
 * Runs the turns of the lucky wheel and the popup around them. Gold, the free turn and a finished
 * video each add one turn to the stock through AddTurnAndSpin, and ClickSpin then takes it out
 * again and starts the wheel. The prize is drawn and recorded as owed before the wheel moves, and
 * EndRotate pays it once the wheel stops. HomeController's isSpinning and isOpenChest, read
 * through IsBusy, hold back a second turn in the meantime.
 */
#include "rewards/spin/spin_controller.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/popups/popup_manager.h"
#include "core/profile/activity.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/reward_rolls.h"
#include "core/utilities/text_extensions.h"
#include "engine/math/numbers.h"
#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "home/screen/home_controller.h"
#include "kit/buttons.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/chests/chest_kind.h"
#include "rewards/chests/ui_chest_controller.h"
#include "rewards/panel/owed_rewards.h"
#include "rewards/panel/ui_reward_all.h"
#include "rewards/quests/daily_quest_manager.h"
#include "rewards/spin/lucky_wheel.h"
#include "shop/ads/ads_manager.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/popup/shortage.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr StoredFlag FREE_TURN_READY{"CheckFreeNew"};
constexpr StoredFlag VIDEO_TURN_TAKEN{"ClaimVideoNew"};

constexpr int VIP_WHEEL_COMBAT_POWER = 150'001;
constexpr int VIP_FOR_REDUCED_PRICE = 5;
constexpr int VIP_FOR_SHORT_COOLDOWN = 2;
constexpr int COOLDOWN_SECONDS = 3600;
constexpr int SHORT_COOLDOWN_SECONDS = 1800;
constexpr float VIDEO_CHECK_SECONDS = 6000;
constexpr float NOTCH_DROP = 60;

bool IsBusy() {
    const HomeController* home = HomeController::Existing();
    return home && (home->isSpinning || home->isOpenChest);
}

}  // namespace

void SpinController::Show() {
    BasePopup::Show();
}

void SpinController::OnFirstFrame() {
    if (ItemManager::isIphoneX) {
        rectTrans->SetAnchoredPosition(rectTrans->AnchoredPosition() - Vector2{0, NOTCH_DROP});
    }
    ItemManager::isHome = false;
    ItemManager::isSpinChest = true;
    HomeController::Instance().CheckShowAvatar(false);

    SetTurns(Spins::TURNS.Get());
    Tween::Scale(*spinTrans, 0.7f, 1).SetEase(Ease::InOutQuad).SetLoops(1000, LoopKind::Yoyo);
    // With nothing stored yet, the free turn counts as ready.
    SetFreeTurnReady(FREE_TURN_READY.GetOr(true));
    ChooseWheel();
    // The exchange clears the request as it reads it, so one request opens the chest tab once.
    ShowTab(std::exchange(DailyQuestManager::isGoChest, false));
}

void SpinController::ChooseWheel() {
    const bool isVip = ItemManager::combatPower >= VIP_WHEEL_COMBAT_POWER;
    bgSpinNormal->SetActive(!isVip);
    aboutNormal->SetActive(!isVip);
    bgSpinVip->SetActive(isVip);
    aboutVip->SetActive(isVip);
    // Wheel() looks at which face is active, so the faces must be switched before the price is
    // read.
    costSpin = ItemManager::vip >= VIP_FOR_REDUCED_PRICE ? Wheel().reducedPrice : Wheel().price;
    Kit::LabelOf(*btnGoldSpin).SetText(Grouped(costSpin));
}

// The active face is the sole record of the wheel in use. ChooseWheel sets it on the first frame,
// so a change in combat power while the popup is open does not swap the prize table.
bool SpinController::IsVipWheel() const {
    return bgSpinVip->IsActiveSelf();
}

const LuckyWheel& SpinController::Wheel() const {
    return IsVipWheel() ? LuckyWheel::VIP : LuckyWheel::NORMAL;
}

void SpinController::OnFrame() {
    noticeChest->SetActive(ChestKind::CanOpenAny());
    noticeSpin->SetActive(ItemManager::Instance().secFreeSpin <= 0);
    UpdateFreeTurn();
    // Short of gold, the button looks shut and still shows the price in words that read.
    if (const bool affordable = GoldInapp::Instance().CheckGold(costSpin);
        btnGoldSpin->interactable != affordable) {
        btnGoldSpin->interactable = affordable;
        Kit::SetTone(*btnGoldSpin, affordable ? Tone::Blue : Tone::Waiting);
    }
    btnVideoAds->interactable = offersVideo && AdsManager::Instance().RewardIsReady();
    // Stays enabled at zero turns, so that ClickSpin can tell the player there are none left.
    btnStoredSpin->interactable = !IsBusy();
}

void SpinController::UpdateFreeTurn() {
    if (!Spins::COOLING_DOWN.Get()) {
        return;
    }
    const int seconds = ItemManager::Instance().secFreeSpin;
    if (seconds > 0) {
        // 3599 seconds read 59:59, and a full hour reads 60:00, since hours are not split off.
        coutDownFree->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
        SetFreeTurnReady(FREE_TURN_READY.Get());
        return;
    }
    // The cooldown has run out. Clearing COOLING_DOWN makes this part run once per cooldown, and
    // the video offer comes back with the free turn.
    FREE_TURN_READY.Set();
    VIDEO_TURN_TAKEN.Set(false);
    Spins::COOLING_DOWN.Set(false);
    SetFreeTurnReady(true);
    offersVideo = true;
}

void SpinController::SetFreeTurnReady(bool isReady) {
    btnFreeSpin->interactable = isReady;
    Kit::SetTone(*btnFreeSpin, isReady ? Tone::Amber : Tone::Blue);
    coutDownFree->Object().Parent()->SetActive(!isReady);
}

void SpinController::OnDestroy() {
    if (IsSuperseded()) {
        return;
    }
    ItemManager::isSpinChest = false;
    ItemManager::isHome = true;
    if (HomeController* home = HomeController::Existing()) {
        home->isSpinning = false;
        home->isStaySpin = false;
        home->isOpenChest = false;
        home->CheckShowAvatar(true);
    }
    if (const auto* popups = ZembraAPI::PopupManager::Preload()) {
        popups->menuTransparentPanel->SetActive(false);
    }
}

void SpinController::ClickSpin() {
    if (IsBusy()) {
        return;
    }
    PlayClick();
    if (numSpin <= 0) {
        DialogConfirm::Instance().Show(Tr(LocalizationKey::msg_out_of_turn));
        return;
    }
    ++AchivermentManager::timesRollLuckySpin;
    AchivermentManager::UpdateData();
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_SPIN);
    SetTurns(numSpin - 1);

    // The draw stops short of the total weight, and SlotFor answers from 1, hence the minus one
    // for the array and the angle.
    indexQuay = Wheel().SlotFor(RewardRolls::Int(RewardRoll::Spin, 0, Wheel().TotalWeight()));
    const Reward prize = Wheel().slots[indexQuay - 1].DrawPrize();
    // Owed before the animation, so the prize is already on record if the turn never reaches
    // EndRotate.
    OwedRewards::WHEEL.Owe({prize});
    // Slot 3 gives 2 x 25.714 = 51.428 degrees, which cancels the -51.428 its spoke has in AddFace
    // and brings it to the top. The prize is captured by value because the local is gone when the
    // wheel stops.
    SpinWheel(IsVipWheel() ? *bgSpinVip : *bgSpinNormal,
              static_cast<float>(indexQuay - 1) * LuckyWheel::SLOT_DEGREES, *this,
              [this, prize] { EndRotate(prize); });
    HomeController::Instance().isSpinning = true;
}

void SpinController::EndRotate(const Reward& prize) {
    DailyQuestManager::UpdateData(1, TypeDailyQuest::OTHER, IDDailyQuest::OTHER_ROLL_SPIN_2_TIMES);
    HomeController::Instance().isSpinning = false;
    AnalysticManager::Spin(indexQuay);
    SoundManager::Instance().StopSoundUI();
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_DAILYTASK_SUCCESS);

    OwedRewards::WHEEL.PayAll();
    UIRewardAll::instance->ShowReward(prize);
}

// Changes to numSpin go through here, which keeps the field, the stored count and the label equal.
void SpinController::SetTurns(int turns) {
    numSpin = turns;
    Spins::TURNS.Set(numSpin);
    txtNumSpin->SetText(fmt::format("x{}", numSpin));
}

// A negative stock counts as 0, and a full one does not overflow. With 3 turns the count goes to 4
// and ClickSpin brings it back to 3; if ClickSpin finds the wheel or a chest busy, the added turn
// stays in stock.
void SpinController::AddTurnAndSpin() {
    SetTurns(SaturatingAdd(std::max(numSpin, 0), 1));
    ShowAnimIconSpin();
    ClickSpin();
}

void SpinController::ShowAnimIconSpin() {
    animIconSpin->SetTrigger("StartScale");
}

void SpinController::ClickGold() {
    if (IsBusy()) {
        return;
    }
    PlayClick();
    if (!GoldInapp::Instance().CheckGold(costSpin)) {
        OfferMoreGold();
        return;
    }
    GoldInapp::Instance().UpdateGold(-costSpin, SpendGold::Spin);
    AddTurnAndSpin();
}

void SpinController::ClickFree() {
    if (IsBusy()) {
        return;
    }
    PlayClick();
    // A reference, so the new cooldown set below lands in ItemManager itself.
    int& secondsLeft = ItemManager::Instance().secFreeSpin;
    if (secondsLeft > 0) {
        return;
    }
    secondsLeft =
        ItemManager::vip >= VIP_FOR_SHORT_COOLDOWN ? SHORT_COOLDOWN_SECONDS : COOLDOWN_SECONDS;
    Spins::SECONDS_TO_FREE_TURN.Set(secondsLeft);
    Spins::COOLING_DOWN.Set();
    FREE_TURN_READY.Set(false);
    // Shows the countdown at once. It needs the seconds and COOLING_DOWN set first: without the
    // flag it would do nothing, and with zero seconds it would mark the free turn ready again.
    UpdateFreeTurn();
    AddTurnAndSpin();
}

void SpinController::ClickVideoAds() {
    if (IsBusy()) {
        return;
    }
    ItemManager::SetCountClickVideoReward();
    AdsManager::Instance().ShowRewarded(AdsManager::FREE_SPIN);
}

Sequence SpinController::FreeSpinDone() {
    co_await NextFrame();
    offersVideo = false;
    VIDEO_TURN_TAKEN.Set();
    AddTurnAndSpin();
    // Offers a video again after 6000 seconds, or 100 minutes, unless the end of the free cooldown
    // does so sooner.
    ScheduleRepeating("VideoTimer", VIDEO_CHECK_SECONDS, VIDEO_CHECK_SECONDS,
                      [this] { offersVideo = true; });
}

void SpinController::ClickClose() {
    if (!IsBusy()) {
        PlayClick();
        Hide();
    }
}

void SpinController::ClickTabSpin() {
    if (!HomeController::Instance().isOpenChest) {
        PlayClick();
        ShowTab(false);
    }
}

void SpinController::ClickTabChest() {
    if (!IsBusy()) {
        PlayClick();
        ShowTab(true);
    }
}

void SpinController::ShowTab(bool isChestTab) {
    Kit::SetTabSelected(*btnTabSpin, !isChestTab);
    Kit::SetTabSelected(*btnTabChest, isChestTab);
    panelSpin->SetActive(!isChestTab);
    panelChest->SetActive(isChestTab);
}

void SpinController::OpenAbout() {
    if (!IsBusy()) {
        aboutSpin->SetActive(true);
        HomeController::Instance().isStaySpin = true;
    }
}

void SpinController::CloseAbout() {
    aboutSpin->SetActive(false);
    if (chests) {
        chests->CloseAbouts();
    }
    HomeController::Instance().isStaySpin = false;
}
