/*
 * Runs the level buttons of the campaign map and the star counts shown with them. A LevelItem
 * compares its level with the player's progress to show itself as open, next or locked, and a
 * press on an open one puts the level and difficulty in GameManager and opens the UICustomItem
 * popup. The stored stars are shared state: nodes clear those of unplayed levels on their first
 * frame, and both StarOfLevel's display and NumStarView's total depend on that.
 */
#include "home/map/level_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "core/popups/popup_manager.h"
#include "core/profile/progress.h"
#include "core/save/sync_data_util.h"
#include "core/scenes/game_context.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/boosters/ui_custom_item.h"
#include "home/map/campaign_gates.h"
#include "social/pictures/picture_path.h"
#include "social/players/friend_views.h"
#include "social/players/user.h"

namespace {

constexpr int MAX_STARS = 3;
constexpr float BLINKS_PER_SECOND = 2;
constexpr float BRIGHTEST = 0.99f;
constexpr float DIMMEST = 0.399f;

bool IsPopupOpen() {
    return ZembraAPI::PopupManager::Instance().Count() > 0;
}

}  // namespace

void StarOfLevel::Show(int star) {
    constexpr float X_BY_COUNT[MAX_STARS][MAX_STARS] = {{0}, {20, -20}, {0, -40, 40}};
    HiddenAll();
    // Row star - 1 gives the offsets: 2 stars go to 20 and -20, and 3 go to 0, -40 and 40. A count
    // of 0 or above 3 shows none.
    for (int i = 0; star <= MAX_STARS && i < star; ++i) {
        stars[i]->SetLocalPosition({X_BY_COUNT[star - 1][i], 0});
        stars[i]->SetActive(true);
    }
}

void StarOfLevel::HiddenAll() {
    for (const Ref<SceneObject>& each : stars) {
        each->SetActive(false);
    }
}

LevelItem::LevelItem() = default;
LevelItem::~LevelItem() = default;

int LevelItem::StarsOf(int level) {
    return std::clamp(Progress::STARS[level].GetOr(1), 0, MAX_STARS);
}

int LevelItem::CampaignStars() {
    // A profile without stored progress gives 0 here, so the loop does not run and the total is 0.
    const int last = std::min(Progress::LEVEL.GetOr(0), SyncDataUtil::MAX_LEVEL);
    int total = 0;
    for (int level = 1; level <= last; ++level) {
        total += StarsOf(level);
    }
    return total;
}

std::string LevelItem::Getpicture(std::string_view facebookID, std::optional<int> width,
                                  std::optional<int> height, std::optional<std::string> type,
                                  bool onlyURL) {
    return PicturePath::Getpicture(facebookID, width, height,
                                   type ? std::optional<std::string_view>(*type) : std::nullopt,
                                   onlyURL);
}

void LevelItem::OnCreate() {
    // At least 1, so that level 1 is open on a new profile.
    passlevel = std::max(Progress::LEVEL.GetOr(1), 1);
    btnLevel->onClick.Add(*this, &LevelItem::ClickLevel);
    if (btnFriends) {
        btnFriends->onClick.Add(*this, [this] { ShowListFriend(); });
    }
}

void LevelItem::OnFirstFrame() {
    if (std::optional<std::vector<User>> found = GAMESTATE::GetFriendByLevel(level)) {
        friends = std::move(*found);
        if (btnFriends) {
            btnFriends->Object().SetActive(true);
        }
    }
    // Runs before the stars are read, as it may set the stored count to 0.
    ScrollItem();
    star->Show(StarsOf(level));
}

void LevelItem::ScrollItem() {
    // With passlevel 5, levels 1 to 4 are open, 5 is open and blinks, and those from 6 on are
    // locked. The stars of 5 and above are cleared below, so that the default of one star does not
    // show on them.
    active = level <= passlevel;
    isFade = level == passlevel;
    img->sprite = active ? activeSprite : deActive;
    mesh->SetText(std::to_string(level));
    if (active) {
        mesh->color = Color::WHITE;
    }
    // The last level stays the next one to play for ever, and keeps its stars.
    if (!active || (isFade && level != SyncDataUtil::MAX_LEVEL)) {
        Progress::STARS[level].Set(0);
    }
}

void LevelItem::OnFrame() {
    if (!isFade) {
        return;
    }
    const float alpha = img->color.a + Time::Delta() * x * BLINKS_PER_SECOND;
    // The direction follows from which limit was passed instead of being flipped, so a long frame
    // that overshoots still turns back towards the range. At 2 per second, the way from 0.99 to
    // 0.399 takes about 0.3 seconds.
    if (alpha >= BRIGHTEST || alpha <= DIMMEST) {
        x = alpha > DIMMEST ? -1 : 1;
    }
    img->SetAlpha(std::min(alpha, 1.0f));
}

void LevelItem::ClickLevel() {
    // The stars won choose the difficulty: 0 gives 0, 1 gives 1, and both 2 and 3 give HARDEST,
    // which is 2.
    GameManager::difficultLevelCampaign = std::min(StarsOf(level), CampaignGates::HARDEST);
    PlayClick();
    if (active) {
        GoPlayScene();
    }
}

void LevelItem::GoPlayScene() const {
    GameManager::levelScene = level;
    if (level == 1) {
        GameContext::Instance().isTutorial = false;
    }
    UICustomItem::Instance().Show(false);
}

void LevelItem::ShowFriend() const {
    if (!IsPopupOpen() && !friends.empty()) {
        UIFriendLeaderboard::Show(friends.front(), avatar, false, "--", "--");
    }
}

void LevelItem::ShowListFriend() const {
    if (!IsPopupOpen()) {
        GroupFriendsView::Show(friends);
    }
}

void NumStarView::OnFirstFrame() {
    const int total = LevelItem::CampaignStars() + ItemManager::SpecialMissionStars();
    txtStar->SetText(std::to_string(total));
}
