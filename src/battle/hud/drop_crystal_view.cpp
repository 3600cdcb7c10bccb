#include "battle/hud/drop_crystal_view.h"

// PENDING
void DropCrystalView::Show() {}
