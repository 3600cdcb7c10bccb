/*
 * Shows the player's standing on the path between two rank levels and hands out the rewards for
 * levels reached. Everything is derived from the stored rank points: they give a level, and the
 * level gives badge, stars and progress. Opening a tab redraws the standing and then looks for the
 * lowest unclaimed reward, which takes over the path until it is claimed. A claim marks its level
 * and searches again, so several owed rewards come one after another, and the true standing
 * returns once none is left.
 */
#include "pvp/ranking/ui_pvp_ranking.h"

#include <fmt/format.h>

#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/standing.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/buttons.h"
#include "kit/ship_portrait.h"
#include "pvp/ranking/vyn_pvp_leader_board.h"
#include "pvp/ranks/pvp_point_calculator.h"
#include "pvp/room/room_manager.h"
#include "rewards/panel/type_reward_all.h"
#include "rewards/panel/ui_reward_all.h"
#include "shop/wallet/gold_inapp.h"
#include "social/share/share.h"

namespace {

// This and `LAST_LEVEL` are levels, whereas the three limits after them are compared with a reward
// index, which is the level minus 1. So levels 2 to 5 pay gold, 6 to 9 crystals, 10 to 12 normal
// chests and 13 to 15 epic chests.
constexpr int FIRST_REWARDED_LEVEL = 2;
constexpr int LAST_LEVEL = 15;
constexpr int LAST_GOLD_REWARD = 4;
constexpr int LAST_CRYSTAL_REWARD = 8;
constexpr int LAST_NORMAL_CHEST_REWARD = 11;
constexpr std::array<std::string_view, 5> BADGE_TITLES{"title_rank_bronze", "title_rank_silver",
                                                       "title_rank_gold", "title_rank_platinum",
                                                       "title_rank_diamond"};
/// Where the game can be had; shared with the player's rank.

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

int Points() {
    return PvPStanding::RANK_POINTS.Get();
}

}  // namespace

// Besides returning the record it refreshes `levelRank`, which `CheckRewardRank` reads, so it has
// to run before that check.
PvPRankUser UIPVPRanking::OwnerRank() {
    PvPRankUser user;
    user.pvpPoint = Points();
    levelRank = PVPPointCalculator::GetLevelPvP(user.pvpPoint);
    const PvPBadgeInfo badge = PvPBadgeInfo::Parse(levelRank);
    user.stars = badge.stars;
    user.badge = badge.badge;
    user.userId = GAMESTATE::user_id;
    user.nickname = Identity::NAME.Get();
    VynPvPLeaderBoard::GetOrRandomUserId(user.id);
    return user;
}

void UIPVPRanking::OnFirstFrame() {
    if (btnShare) {
        btnShare->onClick.Add(*this, &UIPVPRanking::ClickShare);
    }
    if (btnClaim) {
        btnClaim->onClick.Add(*this, &UIPVPRanking::ClaimRewardRank);
    }
    const int level = PVPPointCalculator::GetLevelPvP(Points());
    // Level 0 and levels 1 to 3 give band 0, level 15 gives 4. The clamp keeps the index inside
    // the five titles for any level.
    const int band = std::clamp((level - 1) / 3, 0, 4);
    if (txtCurrentRank) {
        txtCurrentRank->SetText(Tr(BADGE_TITLES[band]));
    }
    if (imgCurrentRank && band < std::ssize(listSprRank)) {
        imgCurrentRank->sprite = listSprRank[band];
    }
    if (btnGlobal) {
        btnGlobal->onClick.Add(*this, &UIPVPRanking::ClickGlobal);
    }
    if (btnRank) {
        btnRank->onClick.Add(*this, &UIPVPRanking::ClickRank);
    }
    // Opened directly rather than through `ClickGlobal`, which would play the click sound without
    // a click.
    ActiveTabPVP(true);
}

void UIPVPRanking::ActiveTabPVP(bool isActiveGlobal) {
    Show(loadingStatus, true);
    SetInfoOwnerRank(true);
    OwnerRank();
    if (btnGlobal && btnRank) {
        Kit::SetTabSelected(*btnGlobal, isActiveGlobal);
        Kit::SetTabSelected(*btnRank, !isActiveGlobal);
    }
    Show(contentGlobal, isActiveGlobal);
    Show(contentRank, !isActiveGlobal);
    isGlobal = isActiveGlobal;
    hasTab = true;
}

void UIPVPRanking::ClickGlobal() {
    PlayClick();
    // A press on the tab already open makes its sound but does not redraw anything.
    if (!hasTab || !isGlobal) {
        ActiveTabPVP(true);
    }
}

void UIPVPRanking::ClickRank() {
    PlayClick();
    if (!hasTab || isGlobal) {
        ActiveTabPVP(false);
    }
}

void UIPVPRanking::ShowStars(const std::array<Ref<SceneObject>, 3>& stars, int count) {
    for (int index = 0; index < std::ssize(stars); ++index) {
        Show(stars[index], index < count);
    }
}

void UIPVPRanking::SetMedalForUser(int left, int right) {
    if (imgBadgeUser && left >= 0 && left < std::ssize(listSprRank)) {
        imgBadgeUser->sprite = listSprRank[left];
    }
    if (!imgBadgeUserNext) {
        return;
    }
    // At level 15 `right` is 5, one past the five badges, so the next badge is hidden instead of
    // read out of range.
    const bool hasNext = right < std::ssize(listSprRank);
    imgBadgeUserNext->Object().SetActive(hasNext);
    if (hasNext) {
        imgBadgeUserNext->sprite = listSprRank[right];
    }
}

void UIPVPRanking::SetInfoOwnerRank(bool isCheckReward) {
    ShowStars(listStarUser, 0);
    ShowStars(listStarUserNext, 0);
    const PvPRankUser user = OwnerRank();
    const int level = PVPPointCalculator::GetLevelPvP(user.pvpPoint);
    // Stars of the next level: level 1 gives 2, level 2 gives 3, and level 3 gives 1, as the next
    // badge begins there.
    const int nextStars = level % 3 + 1;
    if (txtNameUser) {
        // With rich text off, markup typed into a nickname is shown as plain characters.
        txtNameUser->richText = false;
        txtNameUser->SetText(user.nickname);
    }
    if (imgAvatarUser) {
        imgAvatarUser->sprite = ShipArt::Portrait(RoomManager::BestOwnedShip());
    }
    const int bound = PVPPointCalculator::PointDatas[level];
    if (txtPointUser) {
        // Switched on again because an offered reward hides this label.
        txtPointUser->Object().SetActive(true);
        txtPointUser->SetText(fmt::format("{}/{}", user.pvpPoint, bound));
    }
    if (progressBarPoint) {
        // Nothing out of nothing is an empty bar, and beyond the last level it is full.
        const float fill = bound > 0 ? static_cast<float>(user.pvpPoint) / bound : 0;
        progressBarPoint->fillAmount = user.pvpPoint > bound ? 1 : std::clamp(fill, 0.0f, 1.0f);
    }
    ShowStars(listStarUser, user.stars);
    const bool top = user.badge == PvPBadge::Diamond && user.stars == 3;
    Show(groupStarNext, !top);
    if (!top) {
        ShowStars(listStarUserNext, nextStars);
    }
    // The right badge is that of the next level: level 7 gives 2 and 2, gold on both sides, while
    // level 9 gives 2 and 3, gold to platinum.
    SetMedalForUser(std::max(0, (level - 1) / 3), level / 3);
    Show(rewardRank, false);
    // `CheckRewardRank` calls back with false. With true, the two methods would call each other
    // without end once a claim was made and nothing more was owed.
    if (isCheckReward) {
        CheckRewardRank();
    }
}

void UIPVPRanking::CheckRewardRank() {
    if (levelRank < FIRST_REWARDED_LEVEL) {
        return;
    }
    currentRankCheck = 0;
    int owed = 0;
    // Goes upwards and stops at the first gap, so rewards are offered from the lowest level, even
    // when several levels were gained at once.
    for (int level = FIRST_REWARDED_LEVEL; level <= std::min(levelRank, LAST_LEVEL); ++level) {
        if (!PvPStanding::RANK_REWARD_CLAIMED[level].Get()) {
            owed = level;
            break;
        }
    }
    if (owed == 0) {
        // After a claim the path still shows the rewarded step, so the true standing is drawn
        // again. Without a claim it is already on screen.
        if (countClaim > 0) {
            SetInfoOwnerRank(false);
        }
        return;
    }
    // `k` is both the reward's index and the level before the rewarded one. For an owed level 4 it
    // is 3: the left side shows badge 0 with three stars, the right side badge 1 with one star,
    // and the bar is full because that step is complete.
    const int k = owed - 1;
    currentRankCheck = k;
    if (txtPointUser) {
        txtPointUser->Object().SetActive(false);
    }
    if (progressBarPoint) {
        progressBarPoint->fillAmount = 1;
    }
    SetMedalForUser((owed - 2) / 3, k / 3);
    ShowStars(listStarUser, k % 3 == 0 ? 3 : k % 3);
    ShowStars(listStarUserNext, k % 3 + 1);
    Show(rewardRank, true);
    const int amount = costRewardRank[k];
    if (txtRewardRank) {
        // Small amounts are shown as a count, 50 as "x50"; from 1000 on the prefix is dropped.
        txtRewardRank->SetText(amount < 1000 ? "x" + Grouped(amount) : Grouped(amount));
    }
    if (imgRewardRank) {
        imgRewardRank->sprite = k <= LAST_GOLD_REWARD           ? sprCoin
                                : k <= LAST_CRYSTAL_REWARD      ? sprCrystal
                                : k <= LAST_NORMAL_CHEST_REWARD ? sprNormalChest
                                                                : sprEpicChest;
    }
}

void UIPVPRanking::ClaimRewardRank() {
    const int k = currentRankCheck;
    // Zero means that no reward is on offer. The claimed flag is indexed by level and the amount
    // by `k`, hence the `k + 1` here and below.
    if (k <= 0 || PvPStanding::RANK_REWARD_CLAIMED[k + 1].Get()) {
        return;
    }
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_DAILY_SUCCESS, false);
    const int amount = costRewardRank[k];
    UIRewardAll* panel = UIRewardAll::instance.Get();
    if (k <= LAST_GOLD_REWARD) {
        GoldInapp::Instance().UpdateGold(amount, CollectGold::PVPReward);
        if (panel) {
            panel->ShowGold(amount);
        }
    } else if (k <= LAST_CRYSTAL_REWARD) {
        GoldInapp::Instance().UpdateCrystal(amount, CollectCrystal::PVPReward);
        if (panel) {
            panel->ShowCrystal(amount);
        }
    } else if (k <= LAST_NORMAL_CHEST_REWARD) {
        ItemManager::AddNormalChest(amount);
        if (panel) {
            panel->ShowItem({TypeRewardAll::NORMAL_CHEST}, {amount});
        }
    } else {
        ItemManager::AddEpicChest(amount);
        if (panel) {
            panel->ShowItem({TypeRewardAll::EPIC_CHEST}, {amount});
        }
    }
    // The flag must be set before the search below, or the same level would be found and offered
    // again.
    PvPStanding::RANK_REWARD_CLAIMED[k + 1].Set();
    Show(rewardRank, false);
    ++countClaim;
    currentRankCheck = 0;
    CheckRewardRank();
}

void UIPVPRanking::ClickShare() {
    PlayClick();
    Share::Instance().ShareScreenshotWithText(Share::WithLink(Share::PVP_TEXT));
}

// Takes the place as text and shows it unchanged after the translated caption; without the label
// it does nothing.
void UIPVPRanking::SetOwnerRank(const std::string& rank) {
    if (txtRankUser) {
        txtRankUser->SetText(Tr("txt_rank") + ": " + rank);
    }
}
