/*
 * Runs the arena's screens: the home shows the panel for the run's state, and the end panels and
 * the prize popup pay the run out and reset it. A join click travels as an event from the intro to
 * the home, which checks the conditions, takes the price and reloads the scene. Panels and popup
 * make a fresh controller when they need one, so they read the profile as it stands, and reloading
 * the scene brings the home up to date.
 */
#include "pvp/arena/ui_arena_home.h"
#include "social/tournaments/tour_records.h"

#include <fmt/format.h>

#include "core/dialogs/dialog_confirm.h"
#include "core/events/event_manager.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/scenes/wait_scene.h"
#include "core/screens/words.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "core/widgets/image_change.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kit/buttons.h"
#include "kit/motion.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/pvp_keys.h"
#include "pvp/ranking/vyn_pvp_leader_board.h"
#include "pvp/room/room_manager.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/wallet/gold_inapp.h"

namespace {

// The level to have passed: at 8 the arena is still shut, and it opens at 9, the number the locked
// join button shows.
constexpr int ARENA_LEVEL = 8;
constexpr int CRYSTAL_TAB = 3;
constexpr float RELOAD_SECONDS = 2;
constexpr float BLINK_SECONDS = 0.3f;
constexpr int LOW_PRIZE_WINS = 5;

void Load(std::string_view scene) {
    WaitScene::Instance().LoadScene(scene);
}

// Lights the first `count` hearts and hides the rest; zero hides them all, and empty references
// are skipped.
void ShowHearts(const std::vector<Ref<SceneObject>>& hearts, int count) {
    for (int index = 0; index < std::ssize(hearts); ++index) {
        if (hearts[index]) {
            hearts[index]->SetActive(index < count);
        }
    }
}

}  // namespace

// Pays whatever the controller holds without asking for its state. Callers must turn away Joinable
// first, or a run never paid for would earn the 1,000 gold for no wins.
void PayArenaPrize(PVPArenaControler& controller) {
    // Read before the reset, which sets the wins to 0 and the hearts to full.
    const ArenaReward prize = controller.GetCurrentReward();
    if (prize.bonusType == BonusType::Crystal) {
        GoldInapp::Instance().UpdateCrystal(prize.quality, CollectCrystal::PvPArena);
    } else {
        GoldInapp::Instance().UpdateGold(prize.quality, CollectGold::PvPArena);
    }
    controller.ResetArena();
}

void UIArenaHome::OnEnable() {
    // Listens only while enabled; OnDisable removes the listener by the same event and owner.
    EventManager::AddListener(EventName::JoinArena, *this, [this](const std::any&) { OnJoin(); });
}

void UIArenaHome::OnDisable() {
    EventManager::RemoveListener(EventName::JoinArena, *this);
}

void UIArenaHome::OnFirstFrame() {
    const ArenaState state = controller.GetCurrentState();
    const std::pair<Ref<SceneObject>, ArenaState> panels[] = {
        {introArena, ArenaState::Joinable},
        {progressArena, ArenaState::InProgess},
        {victoryArena, ArenaState::WinFinish},
        {defeatedArena, ArenaState::LoseFinish},
    };
    for (const auto& [panel, shownIn] : panels) {
        if (panel) {
            // Every state has its own panel, so exactly one of the four matches and the others are
            // switched off.
            panel->SetActive(state == shownIn);
        }
    }
    if (state == ArenaState::InProgess) {
        SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_ARENA, true);
    }
}

// The checks that can refuse come before JoinArena, which takes the crystals, so a refusal costs
// nothing.
void UIArenaHome::OnJoin() {
    if (!RoomManager::CheckConnection()) {
        return;
    }
    if (Progress::LEVEL.Get() <= ARENA_LEVEL) {
        DialogConfirm::Instance().Show(Tr("msg_pass_x_lv_campaign_first", ARENA_LEVEL));
        return;
    }
    if (!PvPKeys::PVP1_PLAYED.Get()) {
        DialogConfirm::Instance().Show(Tr("text_noti_play_pvp1_first"));
        return;
    }
    PlayClick();
    if (!controller.JoinArena()) {
        DialogConfirm::Instance().Show(Tr("msg_not_enough_crystal"),
                                       [] { DialogInapp::Instance().Show(CRYSTAL_TAB, true); });
        return;
    }
    WaitScene::Instance().ShowLoading();
    // The answer is ignored: the entry is already paid, and the reloaded home finds the joined
    // flag set and shows the run.
    PvPGameFlowHandler::Instance().Connect(*this, [](bool) {
        WaitScene::Instance().HideLoading();
        Load("ArenaHome");
    });
}

void UIArenaHome::OnLeaderboard() {
    PlayClick();
    Load("ArenaLeaderBoard");
}

void UIArenaHome::OnClickReward() {
    PlayClick();
    // Claiming is off here, so the prizes can only be looked at.
    ArenaRewardPopup::Instance().Show(false, true);
}

void UIArenaHome::OnClickClaimAndReset() {
    PlayClick();
    ArenaRewardPopup::Instance().Show(true, true);
}

void UIArenaHome::OnClickLeave() {
    PlayClick();
    // The second argument false sends the player to Home after the claim, not back to the arena.
    // The run is not ended until a prize is claimed in the popup.
    DialogConfirm::Instance().Show("Do you want to leave soon with reward?",
                                   [] { ArenaRewardPopup::Instance().Show(true, false); });
}

void UIArenaHome::ReloadArena() {
    Load("ArenaHome");
    WaitScene::Instance().HideLoading();
}

void UIArenaIntro::OnFirstFrame() {
    if (joinButton) {
        joinButton->onClick.Add(*this, &UIArenaIntro::OnClickJoin);
        Kit::SetLockedUntil(*joinButton, Progress::LEVEL.Get() <= ARENA_LEVEL, Tone::Amber,
                            Words("title_level_with_value", ARENA_LEVEL + 1));
    }
}

void UIArenaIntro::OnClickJoin() {
    EventManager::TriggerEvent(EventName::JoinArena);
}

void UIArenaProgress::OnFirstFrame() {
    if (playButton) {
        playButton->onClick.Add(*this, &UIArenaProgress::OnClickPlay);
    }
    // Marks the mode while a run's panel is up; a claim through the popup sets it back to None.
    ItemManager::pvpMode = PvPMode::PVPArena;
    PVPArenaControler controller;
    if (win) {
        win->SetText(std::to_string(controller.GetTotalWin()));
    }
    ShowHearts(hearts, controller.GetRemainHeart());
}

void UIArenaProgress::OnClickPlay() {
    PlayClick();
    std::string id;
    VynPvPLeaderBoard::GetOrRandomUserId(id);
    // The arena's own match is not played yet: nothing is asked for, and the screen stays usable.
}

void UIArenaEnd::OnFirstFrame() {
    PVPArenaControler controller;
    if (win) {
        win->SetText(std::to_string(controller.GetTotalWin()));
    }
    ShowHearts(hearts, controller.GetRemainHeart());
}

// The prize is paid and the run reset before the two-second wait, so another press meanwhile finds
// the run Joinable and pays nothing.
void UIArenaEnd::OnClickClaim() {
    PlayClick();
    PVPArenaControler controller;
    // Only a paid run has a prize: no claim without one.
    if (controller.GetCurrentState() == ArenaState::Joinable) {
        return;
    }
    PayArenaPrize(controller);
    WaitScene::Instance().ShowLoading();
    Start(ReloadLater());
}

Sequence UIArenaEnd::ReloadLater() {
    co_await Seconds(RELOAD_SECONDS);
    Load("ArenaHome");
    WaitScene::Instance().HideLoading();
}

// Rows 0 to 11 answer 0, row 12 answers 1, row 13 answers 2, and from row 14 on it stays 3.
// SetData uses the same number as the count of hearts to light.
int ArenaRewardItem::GetBackgroundIndex(int rowIndex) {
    if (rowIndex < PVPArenaControler::MAX_TOTAL_WIN) {
        return 0;
    }
    return std::min(rowIndex - PVPArenaControler::MAX_TOTAL_WIN + 1, 3);
}

void ArenaRewardItem::SetData(int rowIndex, int wins, int amount, BonusType type, bool canClaim) {
    if (index) {
        index->SetText(fmt::format("Win: {}", wins));
    }
    if (reward) {
        reward->SetText(Grouped(amount));
    }
    if (iconGold) {
        iconGold->ChangeImageUI(type == BonusType::Gold ? 0 : 1);
    }
    if (claimButton) {
        claimButton->interactable = canClaim;
        // This handler only greys the button out; the payment is a second handler, added by the
        // popup after SetData.
        claimButton->onClick.Add(*this, [this] {
            if (claimButton) {
                claimButton->interactable = false;
            }
        });
    }
    const int look = GetBackgroundIndex(rowIndex);
    if (backgroundChange) {
        backgroundChange->ChangeImageUI(look);
    }
    if (look != 0) {
        ShowHearts(remainHearts, look);
    }
    if (canClaim) {
        Start(Blink());
    }
}

// Alternates between invisible and opaque. The reference is tested after each wait because the
// plate may have gone in the meantime.
Sequence ArenaRewardItem::Blink() {
    while (background) {
        background->color = background->color.WithAlpha(0);
        co_await Seconds(BLINK_SECONDS);
        if (!background) {
            co_return;
        }
        background->color = background->color.WithAlpha(1);
        co_await Seconds(BLINK_SECONDS);
    }
}

// Fills the rows from the run as it is now. The first twelve stand for 0 to 11 wins; those after
// them are all for twelve wins and differ by hearts left, row 12 for one, 13 for two, 14 for
// three.
void ArenaRewardPopup::Show(bool enableClaim, bool reset) {
    resetArena = reset;
    PVPArenaControler controller;
    const int wins = controller.GetTotalWin();
    const int hearts = controller.GetRemainHeart();
    const int count = static_cast<int>(listItem.size());
    // Only a paid run can be claimed, so the smallest prize is not there for the taking.
    const bool paid = controller.GetCurrentState() != ArenaState::Joinable;
    for (int row = 0; row < count; ++row) {
        const int shownWins = std::min(row, PVPArenaControler::MAX_TOTAL_WIN);
        const int rowHearts = row < PVPArenaControler::MAX_TOTAL_WIN
                                  ? 1
                                  : std::min(row - PVPArenaControler::MAX_TOTAL_WIN + 1, 3);
        // A run of 4 wins can claim row 4 only; twelve wins with two hearts can claim row 13,
        // worth 12 crystals.
        const bool claimable =
            enableClaim && paid &&
            (row < PVPArenaControler::MAX_TOTAL_WIN
                 ? row == wins
                 : wins == PVPArenaControler::MAX_TOTAL_WIN && hearts == rowHearts);
        const ArenaReward prize = controller.GetReward(row, rowHearts);
        // Counted from the end, so that the best prizes stand at the top: with 15 items, row 0
        // goes to item 14.
        ArenaRewardItem* item = listItem[count - 1 - row].Get();
        if (!item) {
            continue;
        }
        item->SetData(row, shownWins, prize.quality, prize.bonusType, claimable);
        if (item->claimButton) {
            item->claimButton->onClick.Add(*this, &ArenaRewardPopup::OnClaimClick);
        }
        // The low prizes are at the foot of the list: bring the one to claim into sight.
        if (claimable && shownWins <= LOW_PRIZE_WINS && scrollViewRectTransform) {
            scrollViewRectTransform->CentreOn(item->Object());
        }
    }
    BasePopup::Show();
}

void ArenaRewardPopup::OnClaimClick() {
    PlayClick();
    PVPArenaControler controller;
    if (controller.GetCurrentState() == ArenaState::Joinable) {
        return;
    }
    ItemManager::pvpMode = PvPMode::None;
    PayArenaPrize(controller);
    // Copied so that the callback carries the value itself and does not depend on the popup once
    // it has hidden.
    const bool reload = resetArena;
    Hide([reload] { Load(reload ? "ArenaHome" : "Home"); });
}

void ArenaRewardManager::OnFirstFrame() {
    if (showRewardOnStart) {
        ShowReward();
    }
}

void ArenaRewardManager::ShowReward() {
    const ArenaReward prize = PVPArenaControler().GetCurrentReward();
    const bool crystal = prize.bonusType == BonusType::Crystal;
    if (goldReward && goldReward->Object().Parent()) {
        // Switches the box around the label, so the icon beside it appears and vanishes too.
        goldReward->Object().Parent()->SetActive(!crystal);
        goldReward->SetText(Grouped(prize.quality));
    }
    if (crystalsReward && crystalsReward->Object().Parent()) {
        crystalsReward->Object().Parent()->SetActive(crystal);
        crystalsReward->SetText("X" + std::to_string(prize.quality));
    }
}

// Picks a win count near the player's own: 5 wins give the bounds 3 and 7, 0 gives 0 and 4, and 11
// gives 9 and 12. When the bounds meet or cross, as from 14 wins up, the lower one is the answer.
int ArenaWinMatching::GetOptRandomTotalWin(int yourTotalWin) {
    const int low = std::max(0, yourTotalWin - 2);
    const int top = std::min(low + 4, PVPArenaControler::MAX_TOTAL_WIN);
    return top > low ? Random::Int(low, top) : low;
}
