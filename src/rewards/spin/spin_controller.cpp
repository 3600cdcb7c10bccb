#include "rewards/spin/spin_controller.h"

// PENDING
void SpinController::Show() {}

// PENDING
void SpinController::CloseAbout() {}

// PENDING
Sequence SpinController::FreeSpinDone() {
    co_return;
}
