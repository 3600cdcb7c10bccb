#include "player/ship/ship10_controller.h"

// PENDING
void Ship10Controller::CheckBallState() {}
