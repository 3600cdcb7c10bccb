#include "enemies/patterns/vorn_base_shot.h"

// PENDING
void VornBaseShot::Shot() {}

// PENDING
void VornBaseShot::SetSpeedMult(float) {}

// PENDING
void VornBaseShot::SetShotCtrl(VornShotCtrl&) {}

// PENDING
VornShotCtrl* VornBaseShot::ShotCtrl() {
    return nullptr;
}

// PENDING
VornBullet* VornBaseShot::GetBullet(Vector2, float, bool) {
    return nullptr;
}

// PENDING
void VornBaseShot::ShotBullet(VornBullet&, VornFlight) {}

// PENDING
void VornBaseShot::AutoReleaseBullet(SceneObject&) {}

// PENDING
void VornBaseShot::FinishedShot() {}
