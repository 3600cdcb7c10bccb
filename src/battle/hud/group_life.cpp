#include "battle/hud/group_life.h"

// PENDING
void GroupLife::UpdateLife(int) {}
