#include "battle/waves/spawn_enemy.h"

// PENDING
void SpawnEnemy::StartSpawn() {}
