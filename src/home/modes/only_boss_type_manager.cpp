/*
 * Shows one boss at a time and starts the fight that the player picks. Each preview's `OnEnable`
 * stores the highest level seen in `ItemManager::lvBossSee`, from which the first page is chosen.
 * `ChangeBossView` then moves the index, slides the previews and redraws stars, chest and crystals
 * for `ShownLevel`. The three difficulty handlers read the same level and stars to decide whether
 * `Fight` may load the battle.
 */
#include "home/modes/only_boss_type_manager.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/save/sync_data_util.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "devtools/overlay/zel_debug_hotkey.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/map/ui_choose_level.h"
#include "home/modes/ui_choose_boss.h"
#include "rewards/chests/ui_reward_boss.h"
#include "shop/analytics/analystic_manager.h"

namespace {

constexpr int LEVELS_PER_BOSS = 4;
/// In canvas units.
constexpr float SLIDE_DISTANCE = 400;
constexpr float SLIDE_SECONDS = 0.5f;

/// One boss was added in the middle after the chests had been numbered; saves depend on the order.
int ChestOf(int bossIndex) {
    constexpr int ADDED_BOSS = 17;
    constexpr int ADDED_CHEST = 1000;
    constexpr int LAST_SHIFTED_BOSS = 29;
    if (bossIndex == ADDED_BOSS) {
        return ADDED_CHEST;
    }
    return bossIndex > ADDED_BOSS && bossIndex <= LAST_SHIFTED_BOSS ? bossIndex - 1 : bossIndex;
}

}  // namespace

void CheckBoss::OnEnable() {
    // With the debug hotkey object present, every boss up to `MAX_LEVEL` counts as seen.
    ItemManager::lvBossSee =
        ZelDebugHotkey::instance ? SyncDataUtil::MAX_LEVEL : Progress::BOSS_LEVEL_SEEN.Get();
    UIChooseBoss::instance->txtNameBoss->SetText(
        UIChooseLevel::instance->listNameBoss.at(lvBoss / LEVELS_PER_BOSS - 1));
    if (ItemManager::lvBossSee >= lvBoss) {
        activeObj->SetActive(false);
        viewObj->color = Color::WHITE;
    }
}

void OnlyBossTypeManager::OnFirstFrame() {
    for (const auto& [button, change] : {std::pair{next, 1}, {back, -1}}) {
        // `step` copies the number because `change` refers to the loop's temporary list, which is
        // gone by the time of a click.
        button->onClick.Add(*this, [this, step = change] {
            PlayClick();
            ChangeBossView(step, step > 0, false);
        });
    }
    ChangeBossView(0, true, true);
}

int OnlyBossTypeManager::ShownLevel() const {
    return bossListView[indexBossView]->lvBoss;
}

// `isNext` must agree with the sign of `change`, since `UpdateListBoss` uses it to find the page
// being left. `bossListView` must not be empty, or the upper bound of the clamp would fall below
// the lower one.
void OnlyBossTypeManager::ChangeBossView(int change, bool isNext, bool isStart) {
    // Takes the lock and tests it in one step, so a click during a page turn is dropped. Both
    // paths through `UpdateListBoss` release it.
    if (std::exchange(checkClick, true)) {
        return;
    }
    if (isStart) {
        for (const Ref<CheckBoss>& preview : bossListView) {
            preview->Object().SetActive(false);
        }
        // Opens at the last boss met: level 8 gives index 1. With nothing seen yet the result is
        // -1, which the clamp below raises to 0.
        indexBossView = ItemManager::lvBossSee / LEVELS_PER_BOSS - 1;
    }
    const int last = static_cast<int>(bossListView.size()) - 1;
    indexBossView = std::clamp(indexBossView + change, 0, last);
    txtLevelBoss->SetText(Tr("title_level_with_value", indexBossView + 1));
    back->Object().SetActive(indexBossView > 0);
    next->Object().SetActive(indexBossView < last);
    UpdateListBoss(isStart, isNext);
    UpdateStar();
    // The saved count is looked up by difficulty from 1 and by campaign level, but the labels
    // count from 0 and the maximum goes by boss index.
    for (int difficulty = 1; difficulty <= std::ssize(txtCurrentCrystal); ++difficulty) {
        txtCurrentCrystal[difficulty - 1]->SetText(
            fmt::format("{}/{}", Progress::CRYSTALS_DROPPED[difficulty][ShownLevel()].Get(),
                        SyncDataUtil::maxValueCr[indexBossView]));
    }
}

void OnlyBossTypeManager::UpdateListBoss(bool isStart, bool isNext) {
    SceneObject& shown = bossListView[indexBossView]->Object();
    // The next boss comes in from the right and the previous one from the left. The first page is
    // simply placed at 0.
    const float from = isStart ? 0 : isNext ? SLIDE_DISTANCE : -SLIDE_DISTANCE;
    shown.SetLocalPosition({from, shown.LocalPosition().y});
    shown.SetActive(true);
    if (isStart) {
        checkClick = false;
        return;
    }
    Tween::LocalMoveX(shown, 0, SLIDE_SECONDS);
    // The index has already moved, so the page being left lies one before it when going forward
    // and one after it when going back.
    SceneObject& leaving = bossListView.at(indexBossView + (isNext ? -1 : 1))->Object();
    // This move takes no time and serves for its callback, which hides the old page and lets the
    // next click through.
    Tween::LocalMoveX(leaving, 0, 0).OnComplete(*this, [this, &leaving] {
        leaving.SetActive(false);
        checkClick = false;
    });
}

void OnlyBossTypeManager::UpdateStar() {
    const int won = Progress::BOSS_STARS[ShownLevel()].Get();
    for (int i = 0; i < std::ssize(stars); ++i) {
        // Two victories light the stars at 0 and 1 and leave the third dark.
        stars[i]->SetActive(won > i);
    }
    if (UIChooseBoss::instance) {
        UIChooseBoss::instance->MarkNext(won);
    }
    // Claims are stored under the chest's number, not the boss's index, so both the lookup and
    // `CheckRewardBoss` must use the result of `ChestOf`.
    const int chest = ChestOf(indexBossView);
    const bool claimed = Progress::BossChestClaimed(chest).Get();
    uiRewardBoss->objReward->SetActive(!claimed);
    if (!claimed) {
        uiRewardBoss->CheckRewardBoss(chest, won);
    }
}

void OnlyBossTypeManager::HandleEventManagerOnClickEasy() {
    Fight(TypeBossMode::Easy, ItemManager::lvBossSee >= ShownLevel(),
          Tr("msg_boss_not_discovered"));
}

void OnlyBossTypeManager::HandleEventManagerOnClickMedium() {
    const int level = ShownLevel();
    // Medium needs the boss to have been met and at least one star, which stands for a win on
    // easy.
    Fight(TypeBossMode::Medium,
          ItemManager::lvBossSee >= level && Progress::BOSS_STARS[level].Get() > 0,
          Tr("title_pass_campaign_defeat_boss", level));
}

void OnlyBossTypeManager::HandleEventManagerOnClickHard() {
    // Hard needs two stars and does not look at the level seen.
    Fight(TypeBossMode::Hard, Progress::BOSS_STARS[ShownLevel()].Get() > 1,
          Tr("title_defeat_boss_medium"));
}

void OnlyBossTypeManager::Fight(TypeBossMode mode, bool allowed, std::string_view refusal) const {
    PlayClick();
    const UIChooseLevel& chooser = *UIChooseLevel::instance;
    // The quest counts as available while its object is visible and its timer text is empty. This
    // is stored even when the fight is then refused.
    ItemManager::isQuestAvaiable =
        chooser.questObject->IsActiveInHierarchy() && chooser.txtTimeQuest->GetText().empty();
    if (!allowed) {
        DialogConfirm::Instance().Show(refusal);
        return;
    }
    // The level and difficulty are handed over through globals, so they must be set before the
    // scene loads. `mode` counts from 0 and the battle from 1: `Easy` becomes 1.
    GameManager::levelScene = ShownLevel();
    GameManager::difficultLevelBoss = static_cast<int>(mode) + 1;
    AnalysticManager::BossMode(mode, ShownLevel());
    WaitScene::Instance().LoadScene("LoadingBoss");
}
