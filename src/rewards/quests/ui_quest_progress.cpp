#include "rewards/quests/ui_quest_progress.h"

// PENDING
void UIQuestProgress::UpdateText() {}
