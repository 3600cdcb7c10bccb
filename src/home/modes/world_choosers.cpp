/*
 * Switches between the campaign, endless and boss groups, and lets the player pick a campaign
 * difficulty. Both classes pass their choice on through `GameManager`'s static fields and then
 * load a loading scene. The boss group and the start of an endless run are held back until enough
 * campaign levels are passed, and a campaign battle must be admitted by `CampaignGates`.
 */
#include "home/modes/world_choosers.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/hud/dialog_item_manager.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/scenes/wait_scene.h"
#include "core/sound/sound_manager.h"
#include "core/utilities/text_extensions.h"
#include "core/widgets/image_change.h"
#include "core/widgets/pointer_feedback.h"
#include "engine/ui/text.h"
#include "home/map/campaign_gates.h"
#include "home/map/level_item.h"

namespace {

constexpr int LEVELS_BEFORE_MODES = 3;
constexpr float BUTTON_DELAY_SECONDS = 2;
using CampaignGates::HARDEST;

bool AreModesOpen() {
    // The saved level must be above 3, so a player at 3 is refused and one at 4 gets in. A refusal
    // also opens the dialog, so call this just in answer to a choice.
    if (Progress::LEVEL.Get() > LEVELS_BEFORE_MODES) {
        return true;
    }
    DialogConfirm::Instance().Show(Tr("msg_pass_x_lv_campaign_first", LEVELS_BEFORE_MODES));
    return false;
}

void StartEndlessRun(bool resume) {
    // The run is prepared before the scene change, with `resume` telling whether to carry on the
    // saved one.
    GameManager::PrepareEndlessRun(resume);
    WaitScene::Instance().LoadScene("LoadingEndLess");
}

}  // namespace

void ChoselevelManager::OnFirstFrame() {
    // The opening group goes through the click handlers, so it plays the click sound, and the boss
    // group still has to pass `AreModesOpen`.
    if (indexBeginShow == 0) {
        HandleEventManagerOnClickCampaign();
    } else if (indexBeginShow == 1) {
        HandleEventManagerOnClickEndless();
    } else {
        HandleEventManagerOnClickBoss();
    }
    Start(ActiveClick());
}

Sequence ChoselevelManager::ActiveClick() {
    // The buttons get their handlers after this wait, so presses in the first two seconds reach
    // none of them.
    co_await Seconds(BUTTON_DELAY_SECONDS);
    btnBoss->OnClickButton.Add(*this, &ChoselevelManager::HandleEventManagerOnClickBoss);
    btnCampaign->OnClickButton.Add(*this, &ChoselevelManager::HandleEventManagerOnClickCampaign);
    btnEndless->OnClickButton.Add(*this, &ChoselevelManager::HandleEventManagerOnClickEndless);
    startEndless->OnClickButton.Add(*this, &ChoselevelManager::HandleEventManagerOnClickOffline);
}

void ChoselevelManager::ShowGroup(const SceneObject& shown) {
    for (const auto& [tab, group] : {std::pair{btnCampaign, groupCampaign},
                                     {btnEndless, groupEndless},
                                     {btnBoss, groupBoss}}) {
        // Groups are compared by address, so `shown` has to be one of these three; any other
        // object would hide them all. The tab's picture is then taken from the group's own state,
        // which keeps the two in step.
        group->SetActive(group.Get() == &shown);
        tab->Object().Require<ImageChange>().ChangeImage(group->IsActiveSelf() ? 1 : 0);
    }
}

void ChoselevelManager::HandleEventManagerOnClickCampaign() {
    PlayClick();
    ShowGroup(*groupCampaign);
}

void ChoselevelManager::HandleEventManagerOnClickEndless() {
    PlayClick();
    ShowGroup(*groupEndless);
}

void ChoselevelManager::HandleEventManagerOnClickBoss() {
    PlayClick();
    if (AreModesOpen()) {
        ShowGroup(*groupBoss);
    }
}

void ChoselevelManager::HandleEventManagerOnClickOffline() {
    PlayClick();
    if (!AreModesOpen()) {
        return;
    }
    if (EndlessSave::RESUMABLE.Get()) {
        // Nothing starts until the dialog is answered: its first callback resumes the saved run
        // and its second begins a new one.
        DialogConfirm::Instance().Show(
            Tr("msg_you_want_continue"), [] { StartEndlessRun(true); },
            [] { StartEndlessRun(false); });
        return;
    }
    GameManager::difficultLevelCampaign = 0;
    StartEndlessRun(false);
}

void ConfigDifficulCampaign::OnEnable() {
    // The number of stars doubles as the index of the first difficulty not yet beaten: none opens
    // index 0 and one opens index 1. With every star won it stays at `HARDEST`.
    index = std::min(LevelItem::StarsOf(GameManager::levelScene), HARDEST);
    UpdateUI();
}

void ConfigDifficulCampaign::OnFirstFrame() {
    next->OnClickButton.Add(*this, &ConfigDifficulCampaign::ClickNext);
    back->OnClickButton.Add(*this, &ConfigDifficulCampaign::ClickBack);
    startGame->OnClickButton.Add(*this, &ConfigDifficulCampaign::ClickStartGame);
    coutStar = LevelItem::CampaignStars();
}

void ConfigDifficulCampaign::UpdateUI() {
    constexpr int REPLAY_GOLD_DIVISOR = 10;
    const int level = GameManager::levelScene;
    next->Object().SetActive(index < HARDEST);
    back->Object().SetActive(index > 0);
    Object().Require<ImageChange>().ChangeImage(index);
    // Paging alone changes the global difficulty, so the battle uses whatever was shown last.
    GameManager::difficultLevelCampaign = index;

    // Level 10 at index 2 gives (1000 + 900) * 1.5 = 2850 gold. If that difficulty has been passed
    // before, the label shows a tenth, 285.
    const auto gold = static_cast<int>(static_cast<float>(100 * level + 900) *
                                       (0.25f * static_cast<float>(index) + 1));
    const bool passed = LevelItem::StarsOf(level) > index;
    awardGold->SetText(Grouped(passed ? gold / REPLAY_GOLD_DIVISOR : gold));
    // The required number of stars is visible only while the player has too few.
    starRequire->Object().SetActive(coutStar < CampaignGates::StarsNeeded(level, index));
    starRequire->SetText(std::to_string(CampaignGates::StarsNeeded(level, index)));
}

void ConfigDifficulCampaign::ClickNext() {
    index = std::min(index + 1, HARDEST);
    UpdateUI();
}

void ConfigDifficulCampaign::ClickBack() {
    index = std::max(index - 1, 0);
    UpdateUI();
}

void ConfigDifficulCampaign::ClickStartGame() {
    // `Admit` decides on the level, difficulty and total stars, and without its consent neither
    // the flag nor the scene changes.
    if (CampaignGates::Admit(GameManager::levelScene, index, coutStar)) {
        DialogItemManager::check = true;
        WaitScene::Instance().LoadScene("Loading");
    }
}
