/*
 * Shows a seven-day gift cycle and pays one day of it. Show marks the days from the counter it is
 * given, while ClickAccept reads the home screen's counter again and pays by that. Both count from
 * 0, as `GIFTS` and `listChange` do.
 */
#include "rewards/gifts/ui_daily_gift.h"

#include "core/inventory/item_manager.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "home/screen/home_controller.h"
#include "rewards/tasks/daily_task_manager.h"

using enum TypeRewardAll;

const std::array<std::array<Reward, 2>, UIDailyGift::DAY_COUNT> UIDailyGift::GIFTS{{
    {{{GOLD, 500}, {NUM_SPACE4, 1}}},
    {{{GOLD, 1000}, {ITEM_POWER, 1}}},
    {{{GOLD, 1000}, {ITEM_SUPER, 1}}},
    {{{CRYSTAL, 1}, {ITEM_SHIELD, 1}}},
    {{{GOLD, 1000}, {ITEM_BOMB, 1}}},
    {{{GOLD, 2000}, {NUM_SPACE5, 1}}},
    {{{CRYSTAL, 2}, {ITEM_LIFE, 1}}},
}};

namespace {

constexpr int VIP_FOR_GOLD = 1;
constexpr int VIP_FOR_CRYSTAL = 4;
constexpr int VIP_FOR_DOUBLE_GIFT = 9;
constexpr RewardSource FROM_GIFT{CollectGold::DailyGift, CollectCrystal::DailyGift};

// Doubling applies to the two listed goods, not to the VIP extras. On day 3 a VIP 9 gets 2
// crystals and 2 shields, then 1000 gold and 1 more crystal.
void Pay(int day) {
    const int multiplier = ItemManager::vip >= VIP_FOR_DOUBLE_GIFT ? 2 : 1;
    for (const Reward& gift : UIDailyGift::GIFTS[day]) {
        Reward{gift.kind, gift.amount * multiplier}.Grant(FROM_GIFT);
    }
    if (ItemManager::vip >= VIP_FOR_GOLD) {
        Reward{GOLD, 1000}.Grant(FROM_GIFT);
    }
    if (ItemManager::vip >= VIP_FOR_CRYSTAL) {
        Reward{CRYSTAL, 1}.Grant(FROM_GIFT);
    }
}

}  // namespace

void UIDailyGift::Show(int dayReturn) {
    for (int day = 0; day < DAY_COUNT; ++day) {
        // A counter of 7 or more lies past the cycle, so it leaves all days without cover or
        // highlight.
        listChange[day].cover->SetActive(day < dayReturn && dayReturn < DAY_COUNT);
        listChange[day].highlight->SetActive(day == dayReturn);
    }
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_DAILY_START);
    BasePopup::Show();
}

void UIDailyGift::ClickAccept() {
    // The first tap sets the flag at once, so another tap while the popup is closing pays nothing.
    if (std::exchange(isGot, true)) {
        return;
    }
    PlayClick();
    const int day = HomeController::dayReturn;
    if (day >= 0 && day < DAY_COUNT) {
        SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_DAILY_SUCCESS);
        listChange[day].highlight->SetActive(false);
        listChange[day].cover->SetActive(true);
        // Stores today as "Day". Writing the key here would cost the daily tasks their new day.
        DailyTaskManager::StartCheck();
        Pay(day);
    }
    // The popup closes even when the day was outside the cycle and nothing was paid.
    Hide([] {
        if (HomeController* home = HomeController::Existing()) {
            home->ActiveSalePack();
        }
    });
}
