/*
 * Shows the day's gold as bars and lets the player claim the chests it has opened. The first frame
 * fills the bars once from DailyTaskManager's counters and then sets up the chests. A claim pays
 * out, records itself and redraws its own chest; the bars stay right because claiming does not
 * change the counted gold.
 */
#include "rewards/tasks/daily_task_view.h"

#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/activity.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "kit/buttons.h"
#include "rewards/panel/ui_reward_all.h"

namespace {

constexpr int VIP_FOR_DOUBLE_PRIZE = 10;
constexpr float FILL_SECONDS = 0.5f;
constexpr RewardSource FROM_TASK{CollectGold::DailyQuest, CollectCrystal::DailyQuest};

void Fill(const DailyTaskView::Bar& bar, int gold, int full) {
    bar.figure->SetText(fmt::format("{} / {}", Grouped(gold), Grouped(full)));
    Image& fill = *bar.fill;
    fill.fillAmount = 0;
    // The casts keep the division from being done in whole numbers: 250 of 1000 must give 0.25,
    // not 0.
    Tween::Value(fill.Object(), 0, static_cast<float>(gold) / static_cast<float>(full),
                 FILL_SECONDS, [&fill](float share) { fill.fillAmount = share; });
}

// Chest 2, the third, needs 3000 in total. Chests depend on the total alone, so they can be
// claimed in any order.
bool CanClaim(int chest) {
    return DailyTaskManager::GetAllGoldMake() >= DailyTaskManager::GOLD_PER_TASK * (chest + 1) &&
           !DailyTasks::CHEST_CLAIMED[chest].Get();
}

}  // namespace

void DailyTaskView::OnFirstFrame() {
    constexpr int FULL = DailyTaskManager::GOLD_PER_TASK;
    SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_MENU2);
    Fill(viewCampaign, DailyTaskManager::goldCampaign, FULL);
    Fill(viewEndless, DailyTaskManager::goldEndless, FULL);
    Fill(viewBoss, DailyTaskManager::goldBoss, FULL);
    Fill(viewPVP, DailyTaskManager::goldPVP, FULL);
    Fill(viewAllCollection, DailyTaskManager::GetAllGoldMake(),
         FULL * DailyTaskManager::TASK_COUNT);
    for (const Ref<SceneObject>& mark : listVip) {
        mark->SetActive(ItemManager::vip >= VIP_FOR_DOUBLE_PRIZE);
    }
    for (int chest = 0; chest < DailyTaskManager::TASK_COUNT; ++chest) {
        ShowChest(chest);
    }
}

// A chest not yet earned and a claimed one both get a dead button in the waiting tone; the label
// and the picture tell them apart.
void DailyTaskView::ShowChest(int chest) {
    const bool isClaimed = DailyTasks::CHEST_CLAIMED[chest].Get();
    Button& button = *chests[chest].button;
    button.interactable = CanClaim(chest);
    Kit::SetTone(button, button.interactable ? Tone::Amber : Tone::Waiting);
    Kit::LabelOf(button).SetText(
        Tr(isClaimed ? LocalizationKey::btn_done : LocalizationKey::btn_claim));
    chests[chest].picture->sprite = isClaimed ? "chests/task_open" : "chests/task";
    chests[chest].light->SetActive(button.interactable);
}

void DailyTaskView::Claim(int chest) {
    // Tested again at the click, so a chest pays at most once whatever state its button is in.
    if (!CanClaim(chest)) {
        return;
    }
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_CLICK_GETCOINDAILY);
    DailyTasks::CHEST_CLAIMED[chest].Set();
    // From VIP 10 the last chest pays 6000 gold and 2 crystals instead of 3000 and 1.
    const int times = ItemManager::vip >= VIP_FOR_DOUBLE_PRIZE ? 2 : 1;
    Reward{TypeRewardAll::GOLD, PRIZES[chest].gold * times}.Grant(FROM_TASK);
    if (PRIZES[chest].crystals > 0) {
        Reward{TypeRewardAll::CRYSTAL, PRIZES[chest].crystals * times}.Grant(FROM_TASK);
    }
    // The count in memory and the stored one move together, because GetNotifiCation reads the
    // first and UpdateValue reloads it from the second.
    DailyTasks::CHESTS_CLAIMED.Set(++DailyTaskManager::coutMake);
    ShowChest(chest);
    UIRewardAll::instance->ShowOnlyAnim(TypeRewardAll::GOLD);
}
