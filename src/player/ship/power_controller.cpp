#include "player/ship/power_controller.h"

// PENDING
void PowerController::UpdateText() {}
