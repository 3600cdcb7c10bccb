#include "battle/hud/name_boss_view.h"

// PENDING
void NameBossView::Show(int, int) {}
