#include "enemies/patterns/vorn_shot_ctrl.h"

// PENDING
void VornShotCtrl::StartShotRoutine() {}

// PENDING
void VornShotCtrl::StopShotRoutine() {}

// PENDING
void VornShotCtrl::SetShoot(const VornShotCtrl&) {}
