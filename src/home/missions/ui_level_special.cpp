#include "home/missions/ui_level_special.h"

// PENDING
void UILevelSpecial::Show(int) {}

// PENDING
void UILevelSpecial::ClickClose() {}
