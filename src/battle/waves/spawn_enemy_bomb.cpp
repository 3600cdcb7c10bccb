#include "battle/waves/spawn_enemy_bomb.h"

// PENDING
void SpawnEnemyBomb::StartAction() {}

// PENDING
void SpawnEnemyBomb::StopAction() {}
