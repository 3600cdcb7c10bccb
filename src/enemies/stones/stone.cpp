#include "enemies/stones/stone.h"

// PENDING
void Stone::SetInfo(int, float, float, bool, int, int) {}

// PENDING
void Stone::UpHp(int) {}

// PENDING
void Stone::TakeDamageByLaser(float) {}

// PENDING
float Stone::TakeDame(int) {
    return 0;
}

// PENDING
void Stone::Destroy() {}
