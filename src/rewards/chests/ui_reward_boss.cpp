#include "rewards/chests/ui_reward_boss.h"

// PENDING
void UIRewardBoss::CheckRewardBoss(int, int) {}
