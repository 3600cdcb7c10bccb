#include "battle/hud/time_controller.h"

// PENDING
void TimeController::TimeUp() {}

// PENDING
void TimeController::UpdatePvPRemainTime(std::string_view) {}
