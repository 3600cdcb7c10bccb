#include "home/screen/ui_recommend_in_game.h"

// PENDING
void UIRecommendInGame::ShowRecommend(int) {}
