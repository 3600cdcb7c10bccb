/*
 * Places the campaign map at a fitting node, switches between the campaign, endless and boss
 * groups, and keeps the weekly quest clock running. The first frame does the set-up in order: the
 * map is placed, its nodes are culled, the special mission state is cleared, and then a pending
 * redirect may open another tab. From then on scrolling drives the culling, and the frame callback
 * drives the countdown while the quest object is on. Static flags in ItemManager,
 * DailyQuestManager and GAMESTATE carry requests between scenes. An accepted saved game ends in a
 * request to quit the app.
 */
#include "home/map/ui_choose_level.h"

#include <algorithm>

#include "battle/hud/button_controller.h"
#include "core/dialogs/dialog_confirm.h"
#include "core/inventory/item_manager.h"
#include "core/inventory/migrations.h"
#include "core/localization/tr.h"
#include "core/popups/popup_manager.h"
#include "core/profile/activity.h"
#include "core/profile/progress.h"
#include "core/save/saved_game_manager.h"
#include "core/save/saved_game_popup.h"
#include "core/save/sync_data_util.h"
#include "core/scenes/wait_scene.h"
#include "core/screens/words.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/time/asyn_date_time.h"
#include "core/time/time_from_to_google.h"
#include "core/utilities/text_extensions.h"
#include "engine/motion/tween.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/ui/scroll_view.h"
#include "home/boosters/ui_custom_item.h"
#include "home/map/level_item.h"
#include "kit/buttons.h"
#include "pvp/room/room_manager.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/quests/daily_quest_manager.h"
#include "shop/analytics/fb_manager.h"

namespace {

constexpr int LAST_LEVEL = SyncDataUtil::MAX_LEVEL;
/// Nodes are kept on for this share of the screen's height beyond each edge.
constexpr float CULL_MARGIN = 0.2f;
/// Below this level the start of the map is in view anyway.
constexpr int FIRST_SCROLLED_LEVEL = 5;
// The quest object is switched off up to this level, so the countdown first runs when the next
// level is 4.
constexpr int LAST_LEVEL_WITHOUT_QUESTS = 3;
// This level must have been passed: with 10 as the next level the tournament is still locked, with
// 11 it is open.
constexpr int TOURNAMENT_LEVEL = 10;
constexpr float NEXT_LEVEL_DELAY_SECONDS = 1.2f;
constexpr float QUIT_DELAY_SECONDS = 5;

// A span that has just run below zero is shown as zero, not as a negative time.
std::string ClockText(TimeSpan span) {
    return ZelExtensionMethods::ToClock(std::max(span, TimeSpan{}));
}

}  // namespace

// A missing value counts as level 1, and a stored level beyond the last gives the last.
// NextLevel() - 1 can therefore serve as an index into a list with one node per level.
int UIChooseLevel::NextLevel() {
    return std::clamp(Progress::LEVEL.GetOr(1), 1, LAST_LEVEL);
}

void UIChooseLevel::OnCreate() {
    instance = this;
    scrollRect->onMoved.Add(*this, [this](Vector2) { ListenerMethod(); });
    // A finger on the map takes it over from the opening glide.
    scrollRect->onDragBegan.Add(*this, [this] { Tween::KillAll(scrollRect->content->Object()); });
}

// ListenerMethod is called directly because PlaceMap returns without moving the map on low levels,
// and the nodes must be culled then too.
void UIChooseLevel::OnFirstFrame() {
    PlaceMap();
    ListenerMethod();
    // Back on the map, no special mission is chosen. UILevelSpecial sets these again when one
    // starts.
    ItemManager::levelSpecial = 0;
    ItemManager::isSpecialMode = false;
    ItemManager::isSpecialSkin = false;
    SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_MENU2);

    btnCampaign->onClick.Add(*this, &UIChooseLevel::ClickCampaign);
    btnEndless->onClick.Add(*this, &UIChooseLevel::ClickEndless);
    btnBoss->onClick.Add(*this, &UIChooseLevel::ClickBoss);
    btnPlayEndless->onClick.Add(*this, &UIChooseLevel::ClickPlayEndless);
    Kit::SetTabSelected(*btnCampaign, true);
    if (btnTournament) {
        Kit::SetLockedUntil(*btnTournament, NextLevel() <= TOURNAMENT_LEVEL, Tone::Blue,
                            Words("title_level_with_value", TOURNAMENT_LEVEL + 1));
    }

    if (NextLevel() > LAST_LEVEL_WITHOUT_QUESTS) {
        // Must run before the first countdown frame, which reads the waiting time worked out here.
        UpdateTime();
    } else {
        questObject->SetActive(false);
    }
    FollowRedirect();
    SavedGameManager::Instance().SyncOnReinstall(
        BoundTo(*this, [this](const SyncData* data, bool success, RestoreChoice callback) {
            OnCheckSyncCallback(data, success, std::move(callback));
        }));
}

// Switches nodes by their height in the camera's view, where 0 is the bottom edge and 1 the top.
// In a view 10 units high that starts at y = -5, a node at 6.5 has height 1.15 and stays on, while
// one at 7.5 has 1.25 and goes off.
void UIChooseLevel::ListenerMethod() {
    const Rect view = Camera::View();
    for (const Ref<LevelItem>& node : listLevel) {
        const float height = (node->Object().Position().y - view.min.y) / view.Size().y;
        node->Object().SetActive(height > -CULL_MARGIN && height < 1 + CULL_MARGIN);
    }
}

// Picks a start and a target for the opening glide. Node numbers here are list indexes, one less
// than the level. On the first scroll with next level 40, the map jumps to index 10 and glides to
// index 39, which is level 40. Later, after playing level 12, it jumps to index 8 and glides to
// index 12, which is level 13.
void UIChooseLevel::PlaceMap() {
    constexpr int LONG_RUN_UP = 30;
    constexpr int SHORT_RUN_UP = 4;
    constexpr int LEVEL_FOR_LONG_RUN_UP = 33;
    constexpr int LEVEL_FOR_SHORT_RUN_UP = 9;
    const int next = NextLevel();
    if (next < FIRST_SCROLLED_LEVEL) {
        return;
    }
    if (GAMESTATE::scrollLevelFirstTime) {
        if (next >= LEVEL_FOR_LONG_RUN_UP) {
            JumpTo(next - LONG_RUN_UP);
        }
        // At the last level the glide stops one node short of it.
        GlideTo(next == LAST_LEVEL ? next - 2 : next - 1, 2);
        return;
    }
    // The clamp keeps a recorded level from outside the campaign from producing an index beyond
    // the list.
    const int played = std::clamp(GAMESTATE::recordlevelPlay, 0, LAST_LEVEL);
    if (played >= LEVEL_FOR_SHORT_RUN_UP) {
        JumpTo(played - SHORT_RUN_UP);
    }
    // After the last level there is no following node, so the index is held to the final one.
    GlideTo(std::min(played, LAST_LEVEL - 1), 1);
}

// The index is not checked, so callers must keep it within listLevel.
void UIChooseLevel::JumpTo(int node) {
    scrollRect->CentreOn(listLevel[node]->Object());
}

// Jumps to the node just to read where the content would lie, then puts the content back so that
// the glide is seen from the old place. Only y is animated, and x stays as it was.
void UIChooseLevel::GlideTo(int node, float seconds) {
    SceneObject& map = scrollRect->content->Object();
    const Vector2 from = map.LocalPosition();
    JumpTo(node);
    Tween::LocalMoveY(map, map.LocalPosition().y, seconds);
    map.SetLocalPosition(from);
}

// Takes the first request that applies, endless before boss before the next level. The exchange
// clears a tab request as it is read, so that it does not open the same tab again on the next
// visit.
void UIChooseLevel::FollowRedirect() {
    if (std::exchange(DailyQuestManager::isGoEndless, false)) {
        ClickEndless();
    } else if (std::exchange(DailyQuestManager::isGoBoss, false) ||
               std::exchange(ItemManager::isBackBoss, false)) {
        ClickBoss();
    } else if (ItemManager::isPassCampaign) {
        Start(WaitShowNextLv());
    }
}

// Opens the next level's node after a pause, unless another tab or a popup has taken over by then.
Sequence UIChooseLevel::WaitShowNextLv() {
    co_await Seconds(NEXT_LEVEL_DELAY_SECONDS);
    // The player may have chosen something else meanwhile.
    if (groupCampaign->IsActiveSelf() && ZembraAPI::PopupManager::Instance().Count() == 0) {
        listLevel[NextLevel() - 1]->ClickLevel();
    }
}

// Turns on the group that belongs to the pressed button and turns off the other two. Buttons are
// compared by address, so the argument must be one of the three tab buttons, or no group would
// stay on.
void UIChooseLevel::ShowTab(const Button& tab) {
    PlayClick();
    for (const auto& [button, group] : {std::pair{btnCampaign, groupCampaign},
                                        {btnEndless, groupEndless},
                                        {btnBoss, groupBoss}}) {
        group->SetActive(button.Get() == &tab);
        Kit::SetTabSelected(*button, button.Get() == &tab);
    }
}

void UIChooseLevel::ClickCampaign() {
    ShowTab(*btnCampaign);
}

void UIChooseLevel::ClickEndless() {
    ShowTab(*btnEndless);
    ItemManager::shipRecommend = 0;
}

void UIChooseLevel::ClickBoss() {
    ShowTab(*btnBoss);
    ItemManager::shipRecommend = 0;
}

void UIChooseLevel::ClickPlayEndless() {
    PlayClick();
    UICustomItem::Instance().Show(true);
}

void UIChooseLevel::ClickHelpEndless() {
    PlayClick();
    if (!GAMESTATE::Url.back().empty()) {
        Device::OpenLink(GAMESTATE::Url.back());
    }
}

// Tests the level before the network, so a player who is too early is told about the level even
// when offline. The range is stored before the scene is loaded.
void UIChooseLevel::ClickTournament() {
    ItemManager::isLoginFBInvite = false;
    if (NextLevel() <= TOURNAMENT_LEVEL) {
        DialogConfirm::Instance().Show(Tr("msg_pass_x_lv_campaign_first", TOURNAMENT_LEVEL));
    } else if (!ButtonController::IsNetworkAvailable()) {
        DialogConfirm::Instance().Show(Tr("msg_check_internet"));
    } else {
        ItemManager::activeTourCP = RoomManager::CalcCPRange();
        AsynDateTime::Instance().AsynInternetTime();
        WaitScene::Instance().LoadScene("Tournament");
    }
}

void UIChooseLevel::ClickLogin() {
    FBManager::OnLoginClick();
}

// With no stored time the wait ends now, so the remaining span is zero and the quest counts as
// available at once.
void UIChooseLevel::UpdateTime() {
    const DateTime now = TimeFromToGoogle::Instance().Now();
    timeWaittingQuest = WeeklyQuestTimes::WAIT.GetOr(now);
    countWaitting = timeWaittingQuest - now;
    ItemManager::isQuestAvaiable = countWaitting <= TimeSpan{};
    rewardQuest->SetActive(ItemManager::isQuestAvaiable);
}

void UIChooseLevel::OnFrame() {
    if (!questObject->IsActiveSelf()) {
        return;
    }
    // A countdown that has run out is renewed through ItemManager. Otherwise it is worked out
    // again from the end time, so frame lengths do not add up to an error.
    if (ItemManager::countDownWeekyQuest <= TimeSpan{}) {
        ItemManager::UpdateTimeWeekyQuest();
    } else {
        ItemManager::countDownWeekyQuest =
            ItemManager::timeRemainQuest - TimeFromToGoogle::Instance().Now();
    }
    ShowQuestCountdown();
}

// Shows the wait for the next quest, or else the time left in the current one. Once the wait
// reaches zero the text shows zero for that frame, and the next frame takes the other branch.
void UIChooseLevel::ShowQuestCountdown() {
    constexpr int FEWEST_DAYS_SHOWN = 2;
    const DateTime now = TimeFromToGoogle::Instance().Now();
    const bool waiting = countWaitting > TimeSpan{};
    questDisable->SetActive(waiting);
    if (waiting) {
        countWaitting = timeWaittingQuest - now;
        txtTimeQuest->SetText(ClockText(countWaitting));
        return;
    }
    const TimeSpan countTotalTime = ItemManager::timeRemainQuest - now;
    // With 2 days and 5 hours left, the text starts with "02" and the word for day. With 1 day and
    // 5 hours, the day part is left out.
    const std::string days = countTotalTime.Days() >= FEWEST_DAYS_SHOWN
                                 ? fmt::format("{:02} {} ", countTotalTime.Days(), Tr("title_day"))
                                 : "";
    txtTimeQuest->SetText(days + ClockText(countTotalTime));
}

// The data is read only on success, so it must not be null then. On failure neither the popup nor
// the callback is used.
void UIChooseLevel::OnCheckSyncCallback(const SyncData* data, bool success,
                                        std::function<void(bool)> callback) {
    if (!success) {
        return;
    }
    SavedGamePopup& popup = SavedGamePopup::Instance();
    popup.Show();
    popup.SetData(*data, [callback = std::move(callback)](bool restore) {
        // The callback gets the answer first, and the managers reload their data after it.
        if (callback) {
            callback(restore);
        }
        // The answer may come after this screen has gone, so the static reference is tested
        // instead of capturing this.
        if (restore && instance) {
            instance->RestartWithRestoredGame();
        }
    });
}

void UIChooseLevel::RestartWithRestoredGame() {
    ItemManager::Instance().UpdateData();
    AchivermentManager::Instance().LoadData();
    DialogConfirm::Instance().ShowInapp(Tr("msg_restart_game_update"), [] {
        SwipPrefShip::CheckSwipShip();
        Device::RequestQuit();
    });
    // The app asks to quit after 5 seconds even when the dialog is left unanswered. The timer
    // belongs to ItemManager and not to this screen.
    ItemManager::Instance().Schedule("Quit", QUIT_DELAY_SECONDS, Device::RequestQuit);
}
