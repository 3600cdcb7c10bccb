/*
 * Drives both chest shelves through buying, opening and closing. Opening uses up a chest, draws
 * all its prizes at once and records them in OwedRewards::CHEST; the WaitShowItem sequence then
 * pays and reveals them in that order. Two flags guard the cycle: HomeController's isOpenChest
 * blocks a second opening until the dialog is closed, and isClose blocks closing until the
 * sequence has ended. Meanwhile CheckStateOpen refreshes the shelves every frame from ChestKind.
 */
#include "rewards/chests/ui_chest_controller.h"

#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/purchases.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/reward_rolls.h"
#include "core/utilities/text_extensions.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "home/screen/home_controller.h"
#include "kit/buttons.h"
#include "rewards/panel/owed_rewards.h"
#include "rewards/panel/ui_reward_all.h"
#include "rewards/quests/daily_quest_manager.h"
#include "rewards/spin/spin_controller.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/wallet/gold_inapp.h"

namespace {

constexpr float STEP_SECONDS = 1;
// Only chests are bought here, so the gold and crystal sources stay empty.
constexpr RewardSource BOUGHT{{}, {}, CollectChest::Buy};

// 3 becomes "x3". From 1000 on the "x" is dropped, and a normal chest's amount goes through
// Grouped while an epic one's is plain digits.
std::string AmountText(int amount, TypeChest type) {
    if (amount < 1000) {
        return fmt::format("x{}", amount);
    }
    return type == TypeChest::NormalChest ? Grouped(amount) : fmt::to_string(amount);
}

// The shop is passed to Hide as its callback, so it depends on the spin popup: without one,
// nothing is opened.
void LeaveForCrystalShop() {
    const auto openShop = [] {
        ItemManager::isHome = true;
        DialogInapp::Instance().Show(DialogInapp::TAB_CRYSTAL, false);
    };
    if (SpinController* popup = SpinController::Existing()) {
        popup->Hide(openShop);
    }
}

}  // namespace

void UIItemChest::SetInfo(Sprite sprItem, bool isPiece) {
    imgBorder->sprite = isPiece ? sprSpecial : sprDefault;
    imgItem->sprite = std::move(sprItem);
    anim->SetActive(false);
    opened->SetActive(true);
}

// Leaves the old picture in imgItem, which stays unseen because `opened` is hidden until SetInfo
// replaces it.
void UIItemChest::SetDefault() {
    imgBorder->sprite = sprDefault;
    txtNumber->SetText("");
    anim->SetActive(true);
    opened->SetActive(false);
}

void UIChestController::OnEnable() {
    txtPiece->SetText(fmt::to_string(ItemManager::GetPiece()));
    CheckStateOpen();
}

void UIChestController::CheckStateOpen() {
    for (const TypeChest type : {TypeChest::NormalChest, TypeChest::EpicChest}) {
        const ChestKind& kind = ChestKind::Of(type);
        const Shelf& shelf = ShelfOf(type);
        shelf.btnOpen->interactable = kind.CanOpen();
        // Locked rather than greyed: the owned count and the price beside it say why.
        Kit::SetLocked(*shelf.btnOpen, !kind.CanOpen(), Tone::Amber);
        shelf.txtQuantity->SetText(fmt::format("{} {}", Tr("txt_quantity"), kind.stock.Get()));

        // The time left is negative once a cooldown has passed. The parent is hidden then, so the
        // text set below does not show.
        const TimeSpan left = kind.TimeLeft();
        shelf.txtTime->Object().Parent()->SetActive(left > TimeSpan());
        shelf.txtTime->SetText(ZelExtensionMethods::ToClock(left));
    }
}

// Expects a chest that can be opened, which CheckStateOpen ensures by switching the button off
// otherwise. The flag is a reference into HomeController and stays set until ClickClose.
void UIChestController::Open(TypeChest type) {
    bool& isOpenChest = HomeController::Instance().isOpenChest;
    if (isOpenChest) {
        return;
    }
    isOpenChest = true;
    PlayClick();
    DailyQuestManager::UpdateData(1, TypeDailyQuest::ENDLESS, IDDailyQuest::OPEN_1_CHEST);
    const ChestKind& kind = ChestKind::Of(type);
    kind.Use();
    std::vector<Reward> prizes;
    for (int slot = 1; slot <= kind.slotCount; ++slot) {
        prizes.push_back(RandomSlotChest(slot));
    }
    // Must come before the list is moved into the sequence below, whose PayNext calls work through
    // what is owed here.
    OwedRewards::CHEST.Owe(prizes);
    if (type == TypeChest::NormalChest) {
        AnalysticManager::ChestNormalOpen();
    } else {
        AnalysticManager::ChestEpicOpen();
    }
    ShelfOf(type).dialogItem->SetActive(true);
    btnCloseItem->interactable = false;
    btnCloseItem->Object().SetActive(true);
    Start(WaitShowItem(type, std::move(prizes)));
    CheckStateOpen();
}

// Slot n is revealed n + 1 seconds after the start, so a normal chest takes 4 seconds and an epic
// one 6. The prizes are taken by value because the sequence outlives the call to Open.
Sequence UIChestController::WaitShowItem(TypeChest type, std::vector<Reward> prizes) {
    const Shelf& shelf = ShelfOf(type);
    co_await Seconds(STEP_SECONDS);
    shelf.shut->SetActive(false);
    shelf.burst->SetActive(true);
    for (int countItem = 1; countItem <= std::ssize(prizes); ++countItem) {
        const Reward& prize = prizes[countItem - 1];
        // Pays before the pause, not at the reveal. A piece's animation waits the same time, so
        // the piece count changes as its slot opens.
        OwedRewards::CHEST.PayNext();
        if (prize.kind == TypeRewardAll::PIECE) {
            Start(ShowAnimGetPiece());
        }
        co_await Seconds(STEP_SECONDS);
        SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_DAILYTASK_SUCCESS);
        UIItemChest& slot = *shelf.listItem[countItem - 1];
        slot.SetInfo(prize.Picture(), prize.kind == TypeRewardAll::PIECE);
        slot.txtNumber->SetText(AmountText(prize.amount, type));
    }
    // From here on ClickClose works; setting this any earlier would let the dialog be reset while
    // slots are still being revealed.
    isClose = true;
    btnCloseItem->interactable = true;
}

// Slots count from 1, so slot 1 reads row 0. A slot outside 1 to 5 makes at() throw.
Reward UIChestController::RandomSlotChest(int slot) {
    const auto& prizes = ChestKind::SLOT_PRIZES.at(slot - 1);
    return prizes[RewardRolls::Int(RewardRoll::Chest, 0, static_cast<int>(prizes.size()))];
}

Sequence UIChestController::ShowAnimGetPiece() {
    co_await Seconds(STEP_SECONDS);
    txtPiece->SetText(fmt::to_string(ItemManager::GetPiece()));
    animPiece->Play("GetPiece");
}

void UIChestController::ClickClose() {
    if (!isClose) {
        return;
    }
    isClose = false;
    PlayClick();
    // Resets both shelves, as the one close button does not know which kind was opened. The next
    // opening then starts with a shut chest and closed slots.
    for (const Shelf& shelf : shelves) {
        shelf.dialogItem->SetActive(false);
        shelf.shut->SetActive(true);
        shelf.burst->SetActive(false);
        for (const Ref<UIItemChest>& slot : shelf.listItem) {
            slot->SetDefault();
        }
    }
    btnCloseItem->Object().SetActive(false);
    HomeController::Instance().isOpenChest = false;
}

void UIChestController::Buy(TypeChest type) {
    PlayClick();
    const ChestKind& kind = ChestKind::Of(type);
    // An epic chest costs 20: with 19 crystals the dialog offers the shop, with exactly 20 the
    // purchase goes through.
    if (Balance::CRYSTALS.Get() < kind.crystalPrice) {
        DialogConfirm::Instance().Show(Tr(LocalizationKey::msg_not_enough_crystal),
                                       LeaveForCrystalShop);
        return;
    }
    GoldInapp::Instance().UpdateCrystal(-kind.crystalPrice, SpendCrystal::BuyChest);
    // Adds the chest to the player's goods without opening it; CheckStateOpen shows the new count
    // on the next frame.
    Reward{kind.reward, 1}.Grant(BOUGHT);
    UIRewardAll::instance->ShowItem({kind.reward}, {1});
}

void UIChestController::ShowAbout(TypeChest type, bool isShown) {
    PlayClick();
    ShelfOf(type).about->SetActive(isShown);
    // The odds are a panel of the spin popup, not a popup: the back key must close them alone.
    if (HomeController* home = HomeController::Existing()) {
        home->isStaySpin = isShown;
    }
}

// Unlike ShowAbout, this plays no click and leaves isStaySpin as it is.
void UIChestController::CloseAbouts() {
    for (const Shelf& shelf : shelves) {
        shelf.about->SetActive(false);
    }
}
