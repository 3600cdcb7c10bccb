#include "rewards/panel/ui_reward_all.h"

// PENDING
void UIRewardAll::OnCreate() {
    instance = this;
}

// PENDING
void UIRewardAll::ShowGold(int, bool) {}

// PENDING
void UIRewardAll::ShowCrystal(int, bool) {}

// PENDING
void UIRewardAll::ShowItem(const std::vector<TypeRewardAll>&, const std::vector<int>&, bool, bool,
                           int, std::string_view, int) {}

// PENDING
void UIRewardAll::ShowOnlyAnim(TypeRewardAll) {}

// PENDING
void UIRewardAll::ShowSubscription(int) {}

// PENDING
void UIRewardAll::ClickClaim() {}

// PENDING
void UIRewardAll::ClickSkipAnim() {}
