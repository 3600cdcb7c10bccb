#include "battle/hud/ui_pause.h"

// PENDING
void UIPause::Show() {}

// PENDING
void UIPause::PauseActive() {}

// PENDING
void UIPause::ClickResume() {}

// PENDING
void UIPause::ClickMenu() {}
