/*
 * Runs the login popup, the invitation rewards and the friends list. The rewards popup works out
 * which tiers can be claimed from the invited count and the saved claim flags, keeps the answer in
 * checkget, and draws pictures and buttons from it. A claim clears and saves the tier's state
 * first, then credits the wallet and chests, and finally shows the reward panel. The friends popup
 * switches on its prebuilt rows.
 */
#include "social/login/login_popups.h"

#include <fmt/format.h>

#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/profile/standing.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kit/kit.h"
#include "rewards/panel/ui_reward_all.h"
#include "shop/analytics/analystic_manager.h"
#include "shop/analytics/fb_manager.h"
#include "shop/wallet/gold_inapp.h"
#include "social/login/social_login.h"

namespace {

struct TierReward {
    int gold;
    int crystals;
    int normalChests;
    int epicChests;
};

// Indexed by tier from 0. The cards in login_layout.cpp print the same amounts as fixed text, so
// both must change together.
constexpr std::array<TierReward, UILoginFBReward::TIERS> TIER_REWARDS = {{
    {1000, 0, 0, 0},
    {3000, 2, 1, 0},
    {10000, 10, 2, 0},
    {30000, 20, 0, 1},
}};

}  // namespace

void PopupLoginFB::Show() {
    Instance().BasePopup::Show();
}

void PopupLoginFB::OnFirstFrame() {
    btnLogin->onClick.Add(*this, [this] {
        PlayClick();
        // The callback ignores the result, and the popup closes at once without waiting for the
        // login to finish.
        FBManager::OnLoginClick([](bool) {});
        Hide();
    });
    btnClose->onClick.Add(*this, [this] {
        PlayClick();
        Hide();
    });
}

void UILoginFBReward::Show() {
    Instance().BasePopup::Show();
}

// The key joins user and index: user "42" with index 3 gives "42GoldInvite3".
std::string UILoginFBReward::GetFBInviteClaimRef(std::string_view userId, int index) {
    return fmt::format("{}GoldInvite{}", userId, index);
}

void UILoginFBReward::OnFirstFrame() {
    btnLogin->onClick.Add(*this, [] { PlayClick(); });
    btnClose->onClick.Add(*this, [this] {
        PlayClick();
        Hide();
    });
    const bool loginPaid = Identity::LOGIN_GOLD_PAID.GetOr(false);
    goldFB->SetActive(!loginPaid);
    if (!loginPaid) {
        txtLogin->SetText(Tr("btn_login"));
    }
    listBtnClaim[0]->onClick.Add(*this, &UILoginFBReward::ClickClaim1);
    listBtnClaim[1]->onClick.Add(*this, &UILoginFBReward::ClickClaim2);
    listBtnClaim[2]->onClick.Add(*this, &UILoginFBReward::ClickClaim3);
    listBtnClaim[3]->onClick.Add(*this, &UILoginFBReward::ClickClaim4);
    // Comes last, once the handlers are in place, and sets the first state of every tier.
    CheckRewards();
}

void UILoginFBReward::CheckRewards() {
    const int invited = SocialLogin::InvitedFriends();
    txtFriend->SetText(fmt::to_string(invited));
    for (int tier = 0; tier < TIERS; ++tier) {
        const bool claimed = Identity::INVITE_REWARD_CLAIMED[tier + 1].GetOr(false);
        // A tier is open when enough friends were invited and its saved flag is unset. The flags
        // are numbered from 1, hence tier + 1.
        checkget[tier] = !claimed && invited >= FRIENDS_FOR_TIER[tier];
        listImgGold[tier]->sprite = checkget[tier] ? sprGoldEnable : sprGoldDisable;
        ShowClaim(tier);
    }
}

void UILoginFBReward::ShowClaim(int tier) {
    listImgClaim[tier]->sprite = checkget[tier] ? sprEnable : sprDisable;
    // Dark words on the bright face of a tier that pays; quiet, readable ones on the other.
    Kit::LabelOf(*listBtnClaim[tier]).color = checkget[tier] ? Theme::INK : Theme::MUTED;
}

void UILoginFBReward::ClickClaim(int number) {
    PlayClick();
    const int tier = number - 1;
    if (tier < 0 || tier >= TIERS || !checkget[tier]) {
        return;
    }
    // The tier is closed and its flag saved before anything is granted, so a second tap finds
    // checkget false and pays nothing.
    checkget[tier] = false;
    ShowClaim(tier);
    listImgGold[tier]->sprite = sprGoldDisable;
    Identity::INVITE_REWARD_CLAIMED[number].Set(true);
    Grant(number);
    AnalysticManager::FriendClaim(FRIENDS_FOR_TIER[tier]);
}

// Expects a number from 1 to 4, which ClickClaim has already checked. The two lists grow in pairs,
// so kinds[i] belongs to amounts[i]: tier 2 gives gold, crystal and normal chest with 3000, 2 and
// 1.
void UILoginFBReward::Grant(int number) const {
    const TierReward& reward = TIER_REWARDS[number - 1];
    GoldInapp& wallet = GoldInapp::Instance();
    wallet.UpdateGold(reward.gold, CollectGold::InviteFriends);
    std::vector<TypeRewardAll> kinds = {TypeRewardAll::GOLD};
    std::vector<int> amounts = {reward.gold};
    if (reward.crystals > 0) {
        wallet.UpdateCrystal(reward.crystals, CollectCrystal::InviteFriends);
        kinds.push_back(TypeRewardAll::CRYSTAL);
        amounts.push_back(reward.crystals);
    }
    if (reward.normalChests > 0) {
        ItemManager::AddNormalChest(reward.normalChests, CollectChest::InviteFB);
        kinds.push_back(TypeRewardAll::NORMAL_CHEST);
        amounts.push_back(reward.normalChests);
    }
    if (reward.epicChests > 0) {
        ItemManager::AddEpicChest(reward.epicChests, CollectChest::InviteFB);
        kinds.push_back(TypeRewardAll::EPIC_CHEST);
        amounts.push_back(reward.epicChests);
    }
    // Everything has been credited by now, so a missing panel costs only the display.
    if (!UIRewardAll::instance) {
        return;
    }
    // The first tier holds nothing but gold, so the simpler gold display is enough.
    if (number == 1) {
        UIRewardAll::instance->ShowGold(reward.gold);
    } else {
        UIRewardAll::instance->ShowItem(kinds, amounts);
    }
}

void UiInviteFr::Show() {
    Instance().BasePopup::Show();
}

// One fewer than the friends, capped at the MAX_ROWS - 1 rows the layout builds: 4 friends give 3,
// 1 gives 0, and an empty list gives -1.
int UiInviteFr::RowCount(int friends) {
    return std::min(friends, MAX_ROWS) - 1;
}

void UiInviteFr::OnFirstFrame() {
    btnClose->onClick.Add(*this, [this] {
        PlayClick();
        Hide();
    });
    btnInvite->onClick.Add(*this, [] {
        PlayClick();
        FBManager::Invitefriend();
    });
    // Sizes are cast to int so that -1 from RowCount stays negative and the loop does not run;
    // unsigned, it would become a huge count.
    const int shown = std::min<int>(RowCount(static_cast<int>(GAMESTATE::friends.size())),
                                    static_cast<int>(rows.size()));
    for (int row = 0; row < shown; ++row) {
        rows[row]->SetActive(true);
    }
}
