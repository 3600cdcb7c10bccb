#include "home/screen/home_controller.h"

// PENDING
void HomeController::CheckShowAvatar(bool) {}
