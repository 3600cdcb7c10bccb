#include "enemies/stones/stone_bullet.h"

// PENDING
void StoneBullet::StartMove(Vector2) {}
