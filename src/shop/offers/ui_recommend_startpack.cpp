#include "shop/offers/ui_recommend_startpack.h"

// PENDING
void UIRecommendStartpack::Show(int, Action) {}
