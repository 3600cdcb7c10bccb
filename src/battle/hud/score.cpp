#include "battle/hud/score.h"

// PENDING
void Score::AddPoint(int) {}

// PENDING
void Score::UpdateScore() {}
