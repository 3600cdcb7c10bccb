/*
 * Ties together the battle screen's buttons, music and back key. The first frame binds the
 * handlers and starts the music. The pause button and leaving the app go through `ClickPause`; the
 * back key goes through `OnBackKey`, which tries the revive offer, then a result, and only then
 * resumes or pauses. `CanPause` guards both ways of pausing. The shared `endGameSuccess` flag
 * tells whether the scene's router will leave the battle on the same press.
 */
#include "battle/hud/ui_gameplay.h"

#include <array>

#include "battle/flow/game_manager.h"
#include "battle/hud/outside_links.h"
#include "battle/hud/ui_pause.h"
#include "battle/hud/ui_save_me.h"
#include "battle/world_boss/world_boss_results.h"
#include "core/inventory/item_manager.h"
#include "core/popups/popup_manager.h"
#include "core/profile/hangar.h"
#include "core/profile/progress.h"
#include "core/scenes/game_context.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/input.h"
#include "home/screen/event_back_button.h"
#include "kit/layers.h"
#include "rewards/quests/ui_quest_progress.h"

namespace {

using State = GameManager::State;

constexpr int FIRST_LEVEL_WITH_QUESTS = 4;
/// The ship's phase from which it is in play.
constexpr int SHIP_FLYING = 2;
constexpr std::array BATTLE_MUSIC{GAMESTATE::MUSIC_GAMEPLAY1, GAMESTATE::MUSIC_GAMEPLAY2,
                                  GAMESTATE::MUSIC_GAMEPLAY3, GAMESTATE::MUSIC_GAMEPLAY4};

// A dialog that is not set counts as not showing.
bool IsShowing(const Ref<SceneObject>& dialog) {
    return dialog && dialog->IsActiveSelf();
}

bool IsMatch() {
    return GameManager::Instance()->GetGameMode() == GamePlayMode::PVP;
}

bool CanPause() {
    const GameManager& battle = *GameManager::Instance();
    // A world-boss turn that has run out of time is over, though its state is still Playing.
    return GameManager::state == State::Playing && !battle.checkDelay &&
           battle.countMove >= SHIP_FLYING && !GameContext::Instance().isTutorial;
}

}  // namespace

void UIGameplay::OnCreate() {
    // Set on creation because others read it early, such as `LevelChontroller` in its first frame.
    instance = this;
    ItemManager::dropRateQuest = Cards::QUEST_DROP.Get();
}

void UIGameplay::OnFirstFrame() {
    BindButtons();
    PlayMusicBackground();
    if (btnPause && GameContext::Instance().isTutorial) {
        btnPause->Object().SetActive(false);
    }
    if (uiQuest && ItemManager::isQuestAvaiable &&
        Progress::LEVEL.Get() >= FIRST_LEVEL_WITH_QUESTS) {
        uiQuest->Object().SetActive(true);
    }
}

void UIGameplay::BindButtons() {
    const std::pair<Ref<Button>, void (UIGameplay::*)()> bindings[] = {
        {btnPause, &UIGameplay::ClickPause},
        {btnHomeWin, &UIGameplay::ClickHomeWin},
        {btnHome, &UIGameplay::ClickHome},
        {btnReplayWin, &UIGameplay::ClickReplayWin},
        {btnNext, &UIGameplay::ClickNextLevel},
        {btnUpgrade, &UIGameplay::ClickUpgrade},
        {btnHomeLose, &UIGameplay::ClickHomeLose},
        {btnHomeTournament, &UIGameplay::ClickHomeTournament},
        {btnReplayLose, &UIGameplay::ClickReplayLose},
        {btnReplayPVPWin, &UIGameplay::ClickReplay},
        {btnReplayPVPLose, &UIGameplay::ClickReplay},
        {btnRefindWin, &UIGameplay::ClickRefind},
        {btnRefindLose, &UIGameplay::ClickRefind},
        {btnHelp, &UIGameplay::ClickHelp},
    };
    // A button that is not set is skipped, so a screen need not have them all.
    for (const auto& [button, handler] : bindings) {
        if (button) {
            button->onClick.Add(*this, handler);
        }
    }
}

void UIGameplay::PlayMusicBackground() {
    if (GameManager::Instance()->isBossWorld) {
        SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_BOSS_WORLD);
        return;
    }
    constexpr int TRACKS = BATTLE_MUSIC.size();
    const int lastBgMusic = Random::Int(0, TRACKS);
    int track = lastBgMusic;
    while (track == lastBgMusic) {
        track = Random::Int(0, TRACKS);
    }
    SoundManager::Instance().PlayMusic(BATTLE_MUSIC[track]);
}

void UIGameplay::ShowUiObj() {
    SwitchUiObj(true);
}

void UIGameplay::HideUiObj() {
    SwitchUiObj(false);
}

// Makes the display invisible but leaves it active, so its components go on running. `SwitchUiObj`
// turns the whole object off instead.
void UIGameplay::ShowReadouts(bool shown) {
    if (!uiObj) {
        return;
    }
    Group& group = uiObj->GetOrAdd<Group>();
    group.blocksTaps = shown;
    group.interactable = shown;
    group.SetAlpha(shown ? 1 : 0);
}

void UIGameplay::SwitchUiObj(bool shown) {
    if (uiObj) {
        uiObj->SetActive(shown);
    }
    if (btnPause) {
        // The tutorial hides the pause button in the first frame, so showing the display again
        // must not bring it back.
        btnPause->Object().SetActive(shown && !GameContext::Instance().isTutorial);
    }
}

// Each call flips the ship's collider between on and off. The object tagged as the player must
// have one.
void UIGameplay::BoxEnable() {
    isEnable = !isEnable;
    if (const SceneObject* ship = Scenes::FindWithTag(Tag::PLAYER)) {
        ship->Require<Collider>().SetEnabled(isEnable);
    }
}

void UIGameplay::ClickHelp() {
    PlayClick();
    OpenWalkthrough(indexShow);
}

void UIGameplay::ClickPause() {
    if (!CanPause()) {
        return;
    }
    PlayClick();
    // Saved before the popup opens, since the player can leave for the menu from there.
    GameManager::Instance()->SaveEndless();
    UIPause::Instance().PauseActive();
}

void UIGameplay::OnBackground(bool inBackground) {
    // Leaving the app pauses like a tap on the button, but a match is not paused.
    if (inBackground && !IsMatch()) {
        ClickPause();
    }
}

void UIGameplay::OnFrame() {
    if (Input::WasBackPressed() && !GameContext::Instance().isTutorial && !IsMatch()) {
        OnBackKey();
    }
}

// The scene's router sees the same press afterwards, unless it is consumed here.
void UIGameplay::OnBackKey() {
    // The order matters: a revive offer or a result on screen takes the press before it can be
    // read as a pause.
    if (BackKeyClosesRevive() || BackKeyClosesResult()) {
        return;
    }
    // The popup after a revive has its own way to resume. Without this check, a zero time scale
    // under it would be taken for the pause popup.
    if (GameManager::state != State::Playing || GAMESTATE::isPauseAds) {
        return;
    }
    // Stopped time stands for an open pause popup, so the same key opens and closes it.
    if (Time::Scale() == 0) {
        UIPause::Instance().ClickResume();
    } else if (CanPause()) {
        UIPause::Instance().PauseActive();
    }
}

bool UIGameplay::BackKeyClosesRevive() {
    if (!IsShowing(dialogSaveMe)) {
        return false;
    }
    // Consumed in either case, so the router does not act on a press that only closed a popup or
    // the offer.
    Input::ConsumeBack();
    // A popup over the offer closes first; the offer itself is skipped only by a press that finds
    // none.
    if (ZembraAPI::BasePopup* top = ZembraAPI::PopupManager::Instance().Top()) {
        top->Hide();
    } else {
        UISaveMe::instance->ClickSkip();
    }
    return true;
}

bool UIGameplay::BackKeyClosesResult() {
    const bool routerLeaves = EventBackButton::Instance().endGameSuccess;
    // A turn that ran out of time is still Playing, which the router will not leave.
    if (IsShowing(dialogOutOfTime) && routerLeaves) {
        Input::ConsumeBack();
        dialogOutOfTime->Require<UiWinBossWorld>().HomeBossWorld();
        return true;
    }
    // The router would wipe the turn's damage before the result has recorded it.
    const bool turnIsOver =
        GameManager::state != State::Playing || GameManager::Instance()->checkDelay;
    if (isBossWorld && turnIsOver && !routerLeaves) {
        // The press is swallowed and nothing closes until the flag is set.
        Input::ConsumeBack();
        return true;
    }
    // When the win dialog is not showing, the endless one is tried, and it may be absent too.
    const Ref<SceneObject> result = IsShowing(dialogWin) ? dialogWin : dialogEndless;
    if (!IsShowing(result)) {
        return false;
    }
    // Only when this press also leaves the battle, or the player would be left with no buttons.
    if (routerLeaves && ZembraAPI::PopupManager::Instance().Count() == 0) {
        result->SetActive(false);
    }
    // The press is not consumed here, so the router still sees it; true only keeps `OnBackKey`
    // from going on to resume or pause.
    return true;
}
