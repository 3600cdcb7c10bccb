#include "home/missions/ui_end_special_mode.h"

// PENDING
void UIEndSpecialMode::ClickHome() {}
