#include "enemies/patterns/vorn_bullet.h"

// PENDING
void VornBullet::Shot(const VornFlight&) {}
