#include "enemies/basic/enemy_fly.h"

// PENDING
void EnemyFly::StartFly(const EnemyFlyObject&, float) {}

// PENDING
void EnemyFly::TakeDmg() {}
