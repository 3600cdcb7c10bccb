/*
 * Wires the lobby's buttons to their screens and decides how each entry looks on arrival. The
 * one-against-one and four-player entries pass through a shared gate, which checks the connection
 * and the player's name before a bet or join popup opens. Those final steps set the match size in
 * ItemManager first, so that whatever opens next finds it there. Two short coroutines delay an
 * effect and the arena's loading, and a separate component keeps an hourly time stamp for players
 * with a ranking id.
 */
#include "pvp/lobby/ui_multiplayer.h"

#include "community/chat/chat_handler.h"
#include "community/chat/chat_panel_manager.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/progress.h"
#include "core/profile/standing.h"
#include "core/scenes/wait_scene.h"
#include "core/screens/words.h"
#include "core/sound/sound_manager.h"
#include "engine/platform/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "kit/buttons.h"
#include "pvp/protocol/pvp_game_flow_handler.h"
#include "pvp/pvp_keys.h"
#include "pvp/ranking/ui_pvp_ranking.h"
#include "pvp/ranks/panel_cp_info.h"
#include "pvp/ranks/pvp_point_calculator.h"
#include "pvp/room/room_manager.h"
#include "rewards/quests/daily_quest_manager.h"
#include "social/login/ui_input_name.h"

namespace {

constexpr float EFFECT_DELAY_SECONDS = 1.5f;
constexpr float ARENA_DELAY_SECONDS = 2;
constexpr int FIRST_REWARDED_LEVEL = 2;
constexpr double SYNC_HOURS = 1;

}  // namespace

void UIMultiplayer::OnFirstFrame() {
    ItemManager::isHome = false;
    // These handlers take no arguments, so one loop can bind them all. The two help buttons share
    // a handler that needs a bool and are bound below with lambdas. A button the scene leaves
    // unset is skipped.
    const std::pair<Ref<Button>, void (UIMultiplayer::*)()> plain[] = {
        {btnPVPRanking, &UIMultiplayer::ClickPVPRanking},
        {btnQuickMatch1vs1, &UIMultiplayer::ClickQuickMatch1vs1},
        {btnCreate1vs1, &UIMultiplayer::ClickCreate1vs1},
        {btnJoin1vs1, &UIMultiplayer::ClickJoin1vs1},
        {btnQuickMatch1vs3, &UIMultiplayer::ClickQuickMatch1vs3},
        {btnHelpCp, &UIMultiplayer::ClickHelpCp},
        {btnArena, &UIMultiplayer::ClickArena},
    };
    for (const auto& [button, handler] : plain) {
        if (button) {
            button->onClick.Add(*this, handler);
        }
    }
    if (btnHelp1vs1) {
        btnHelp1vs1->onClick.Add(*this, [this] { ClickHelp(true); });
    }
    if (btnHelp1vs3) {
        btnHelp1vs3->onClick.Add(*this, [this] { ClickHelp(false); });
    }
    CheckNotiRewardPVP();
    ShowLocks();
    Start(ShowEffectLater());
    if (DailyQuestManager::isGoChat) {
        DailyQuestManager::UpdateData(1, TypeDailyQuest::PVP, IDDailyQuest::LETS_CHAT);
        // Cleared once the quest has been credited, so that the next visit to the lobby does not
        // count the same chat again.
        DailyQuestManager::isGoChat = false;
    }
    if (ItemManager::fromChat) {
        // Cleared before the chat opens, so that the return is used once; a later visit takes the
        // other branch and disconnects the chat.
        ItemManager::fromChat = false;
        // Back from a chat challenge's match: the chat opens again where the challenge was.
        if (const Ref<ChatPanelManager> chat = ChatPanelManager::Instance()) {
            chat->OnClickShow();
        }
    } else {
        ChatHandler::Instance().Disconnected();
    }
}

Sequence UIMultiplayer::ShowEffectLater() {
    co_await Seconds(EFFECT_DELAY_SECONDS);
    if (fxMulti) {
        fxMulti->SetActive(true);
    }
}

// Shows the marker when at least one rank from the first rewarded one up to the player's own is
// unclaimed. At level 4 with ranks 2 and 4 claimed, rank 3 still turns it on; at level 1 the loop
// never runs and the marker is hidden.
void UIMultiplayer::CheckNotiRewardPVP() {
    const int level = PVPPointCalculator::GetLevelPvP(PvPStanding::RANK_POINTS.Get());
    bool owed = false;
    for (int rank = FIRST_REWARDED_LEVEL; rank <= level; ++rank) {
        owed = owed || !PvPStanding::RANK_REWARD_CLAIMED[rank].Get();
    }
    if (notiRewardPVP) {
        notiRewardPVP->SetActive(owed);
    }
}

void UIMultiplayer::ShowLocks() {
    const int level = Progress::LEVEL.Get();
    const std::pair<Ref<Button>, int> gates[] = {
        {btnQuickMatch1vs1, ONE_AGAINST_ONE_LEVEL},
        {btnCreate1vs1, ONE_AGAINST_ONE_LEVEL},
        {btnJoin1vs1, ONE_AGAINST_ONE_LEVEL},
        {btnQuickMatch1vs3, FOUR_PLAYER_LEVEL},
        {btnArena, FOUR_PLAYER_LEVEL},
    };
    for (const auto& [button, gate] : gates) {
        if (button) {
            // The tone the button has when it is open; a locked one gets its look from the kit.
            const Tone open = button == btnQuickMatch1vs1 ? Tone::Amber
                              : button == btnArena        ? Tone::Dark
                                                          : Tone::Blue;
            // The gate is the last level that still locks, so the label names the one after it.
            // With a gate of 4, a player at level 4 sees the button locked with a 5, and at level
            // 5 it opens.
            Kit::SetLockedUntil(*button, level <= gate, open,
                                Words("title_level_with_value", gate + 1));
        }
    }
}

void UIMultiplayer::ClickPVPRanking() {
    PlayClick();
    if (RoomManager::CheckConnection()) {
        WaitScene::Instance().LoadScene("PvPRanking");
    }
}

// Common path of the four match entries. Without a connection the click ends here; otherwise the
// given step runs from the name callback, so nothing after this call may assume that the popup is
// already open.
void UIMultiplayer::WithName(void (UIMultiplayer::*then)()) {
    PlayClick();
    if (!RoomManager::CheckConnection()) {
        return;
    }
    // The room's cards show every player by name: a new player picks one before the first room,
    // as before the first chat.
    UIInputName::EnsureName(BoundTo(*this, [this, then] { (this->*then)(); }));
}

void UIMultiplayer::OpenOneAgainstOne(bool isCreate) {
    // Set before connecting and before the chooser opens, as both belong to a match of two.
    ItemManager::maxPlayer = 2;
    // The chooser opens over the lobby at once, while the service connects behind it: a room
    // or a match that is asked for before then connects by itself.
    PvPGameFlowHandler::Instance().Connect(*this, {});
    UIQuickPlay1vs1::Instance().Show(isCreate);
}

void UIMultiplayer::ClickQuickMatch1vs1() {
    WithName(&UIMultiplayer::OpenQuickPlay);
}

void UIMultiplayer::ClickCreate1vs1() {
    WithName(&UIMultiplayer::OpenCreateRoom);
}

void UIMultiplayer::ClickJoin1vs1() {
    WithName(&UIMultiplayer::OpenJoin);
}

void UIMultiplayer::ClickQuickMatch1vs3() {
    WithName(&UIMultiplayer::OpenFourPlayers);
}

void UIMultiplayer::OpenQuickPlay() {
    OpenOneAgainstOne(false);
}

void UIMultiplayer::OpenCreateRoom() {
    OpenOneAgainstOne(true);
}

void UIMultiplayer::OpenJoin() {
    ItemManager::maxPlayer = 2;
    UIDialogJoin::Instance().Show();
}

void UIMultiplayer::OpenFourPlayers() {
    ItemManager::maxPlayer = 4;
    UIQuickPlay1vs3::Instance().Show();
}

void UIMultiplayer::ClickHelp(bool twoPlayer) {
    PlayClick();
    DialogConfirm::Instance().Show(twoPlayer ? Tr("msg_each_type_pvp_double")
                                             : Tr("msg_each_type_pvp_x4", "X"));
}

void UIMultiplayer::ClickHelpCp() {
    PlayClick();
    PanelCPInfo::Instance().Show();
}

void UIMultiplayer::ClickArena() {
    PlayClick();
    WaitScene::Instance().ShowLoading();
    Start(LoadArenaLater());
}

// Keeps the loading cover up for the two seconds of the delay, then takes it down just before the
// scene change is asked for.
Sequence UIMultiplayer::LoadArenaLater() {
    co_await Seconds(ARENA_DELAY_SECONDS);
    WaitScene::Instance().HideLoading();
    WaitScene::Instance().LoadScene("ArenaHome");
}

void MultiChoseLevel::OnFirstFrame() {
    const PvPRankUser own = UIPVPRanking::OwnerRank();
    if (!own.userId.empty()) {
        // The result is dropped on purpose: the call matters here for the time it stores.
        IsSendTimePassed();
    }
}

// A missing time stamp reads as tick zero, so the first call passes. The limit itself still counts
// as too early: after a pass at 10:00, a call at 11:00 sharp returns false and leaves the stamp
// alone, while one just later passes and moves it.
bool MultiChoseLevel::IsSendTimePassed() {
    const DateTime last = PvPKeys::LAST_USER_SYNC.GetOr(DateTime::FromTicks(0));
    const DateTime now = Clock::Now();
    if (now <= last.AddHours(SYNC_HOURS)) {
        return false;
    }
    PvPKeys::LAST_USER_SYNC.Set(now);
    return true;
}
