/*
 * Settles the counters of a finished match and fills its result dialog, all in the first frame.
 * The figures come from the game flow handler, the room manager and the stored rank points, so
 * they must be final before that frame runs. `isWin` must be set by then too, as it picks the
 * music, the counters and the sign of the points. A sequence started on the way allows the back
 * button a little later, and disabling the dialog takes away the dark backdrop that it switched
 * on.
 */
#include "pvp/ranking/multi_dialog_win_lose.h"

#include "battle/hud/ui_gameplay.h"
#include "battle/waves/level_manager.h"
#include "community/chat/match/in_game_chat_manager.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/standing.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "core/widgets/image_change.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/screen/event_back_button.h"
#include "pvp/levels/pvp_level_generator.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/ranks/pvp_point_calculator.h"
#include "pvp/room/room_manager.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/panel/ui_reward_all.h"
#include "rewards/quests/daily_quest_manager.h"
#include "social/share/share.h"

namespace {

constexpr float BACK_DELAY_SECONDS = 1;

/// By `MatchEndCause`; a wave count fills the placeholder.
constexpr std::string_view CAUSE_KEYS[] = {
    "",
    "pvp_end_left",
    "pvp_end_out",
    "pvp_end_target",
    "pvp_end_countdown",
    "pvp_end_clock_ahead",
    "pvp_end_lives",
    "pvp_end_behind",
    "pvp_end_countdown_behind",
    "pvp_end_clock_behind",
    "pvp_end_rival_target",
    "pvp_end_rival_countdown",
    "pvp_end_rival_won",
};
// The table is indexed by the enum's value, so a new cause needs its key at the same position.
// This check catches a wrong length while `RivalWon` stays the last cause, but not two keys in the
// wrong order.
static_assert(std::size(CAUSE_KEYS) == static_cast<std::size_t>(MatchEndCause::RivalWon) + 1);

std::string CauseText(MatchEndCause cause) {
    const std::string_view key = CAUSE_KEYS[static_cast<std::size_t>(cause)];
    // A cause without a key gives an empty text, which blanks the label and skips the translation
    // lookup.
    return key.empty() ? std::string() : Tr(key, PvPLevelGenerator::TARGET_MAX_WAVE);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

void MultiDialogWinLose::OnCreate() {
    if (btnShareWin) {
        btnShareWin->onClick.Add(*this, &MultiDialogWinLose::ShareWin);
    }
}

void MultiDialogWinLose::OnFirstFrame() {
    const PvPGameConfig& config = PvPGameFlowHandler::Instance().Config();
    if (isWin) {
        SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_VICTORY2, false);
        ++DailyQuestManager::countPVPWin;
        // A win over a pilot met again and again does not make a streak.
        const bool repeated =
            PVPPointCalculator().GetPlayCountThisOpponent(RoomManager::opponentId) > 1;
        // With more than two players every win lengthens the streak. In a duel it does so only
        // while the play count for this opponent is at most 1; a repeated win leaves the streak as
        // it was, and only a defeat resets it.
        if (config.maxPlayer > 2 || !repeated) {
            ++AchivermentManager::timeWinPVPConsecutive;
        }
    } else {
        DailyQuestManager::countPVPWin = 0;
        AchivermentManager::timeWinPVPConsecutive = 0;
        SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_DEFEAT, false);
    }
    AchivermentManager::UpdateData();
    if (isWin && UIRewardAll::instance) {
        // Plays the animation only; nothing in this class adds the pot to the player's wallet.
        UIRewardAll::instance->ShowOnlyAnim(
            config.betType == BetType::Crystal ? TypeRewardAll::CRYSTAL : TypeRewardAll::GOLD);
    }
    if (const LevelManager* waves = Scenes::FindFirst<LevelManager>()) {
        SetText(wave, std::to_string(waves->GetWave()));
    }
    SetText(gold, Grouped(PvPGameFlowHandler::Instance().TotalMatchTime()));
    // The pot is every player's bet together: 500 each from four players shows 2000. Widening
    // before the multiplication keeps a large bet from overflowing `int`.
    SetText(award, Grouped(static_cast<std::int64_t>(config.bet) * config.maxPlayer));
    if (awardIcon) {
        awardIcon->ChangeImageUI(config.betType == BetType::Gold ? 1 : 0);
    }
    if (UIGameplay::instance && UIGameplay::instance->bgDark) {
        UIGameplay::instance->bgDark->SetActive(true);
    }
    Start(AllowBackLater());
    SetText(bonusPoint, isWin ? SignedPoints(RoomManager::winPointEnd, '+')
                              : SignedPoints(RoomManager::losePointEnd, '-'));
    SetText(totalPoint, std::to_string(PvPStanding::RANK_POINTS.Get()));
    ++AchivermentManager::timesPlayPVP;
    // Called a second time because the play counter has changed since the first call.
    AchivermentManager::UpdateData();
    // In a duel the next step may already be agreed: the arena's, or both asking for the same.
    const Ref<InGameChatManager> chat = InGameChatManager::Instance();
    const bool agreed = chat && (chat->IsGoChatAfterMatch() || chat->IsReplayAfterMatch());
    // Needs exactly two players: in a larger match the normal buttons stay, whatever the mode or
    // the chat says. In a duel, arena mode alone is enough to hide them, and so is either
    // agreement in the chat.
    const bool settled =
        config.maxPlayer == 2 && (ItemManager::pvpMode == PvPMode::PVPArena || agreed);
    if (normalGroup) {
        normalGroup->SetActive(!settled);
    }
    const MatchEndCause cause = PvPGameFlowHandler::Instance().EndCause();
    if (rematch) {
        rematch->SetActive(cause != MatchEndCause::OthersLeft);
    }
    // The local `cause` hides the label of the same name, hence `this->`.
    SetText(this->cause, CauseText(cause));
}

Sequence MultiDialogWinLose::AllowBackLater() {
    co_await Seconds(BACK_DELAY_SECONDS);
    // Looked up after the wait, not before it, so a router that has gone or appeared in the
    // meantime is handled correctly.
    if (EventBackButton* router = EventBackButton::Existing()) {
        router->endGameSuccess = true;
    }
}

void MultiDialogWinLose::ShareWin() {
    Share::Instance().ShareScreenshotWithText(Share::WithLink(""));
}

void MultiDialogWinLose::OnDisable() {
    // The gameplay screen may already be gone when the dialog is disabled, so both references are
    // checked again.
    if (UIGameplay::instance && UIGameplay::instance->bgDark) {
        UIGameplay::instance->bgDark->SetActive(false);
    }
}
