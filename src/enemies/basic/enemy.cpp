#include "enemies/basic/enemy.h"

// PENDING
void Enemy::SetHealth(float value) {
    hp = OnHpChanged(value - hp);
}

// PENDING
void Enemy::SetInfo(int, int, int, float, float, bool, bool, float, bool, float, bool, int, float) {
}

// PENDING
void Enemy::StartNew(float, int) {}

// PENDING
void Enemy::SetAll(const Enemy&) {}

// PENDING
void Enemy::UpHp(int) {}

// PENDING
void Enemy::SetHealthMult(float) {}

// PENDING
void Enemy::TakeDamageByLazer(float, float) {}

// PENDING
float Enemy::TakeDame(int) {
    return hp;
}

// PENDING
void Enemy::CheckDie() {}

// PENDING
void Enemy::Des() {}

// PENDING
bool Enemy::DropBonusTryShip() {
    return false;
}

// PENDING
void Enemy::ActiveFire() {}

// PENDING
void Enemy::FireAimAttack() {}

// PENDING
void Enemy::StartFastAttack() {}

// PENDING
void Enemy::StartTeleAttack() {}

// PENDING
void Enemy::StartFlyAttack() {}

// PENDING
void Enemy::ShowFrozen() {}

// PENDING
void Enemy::StartAnim() {}

// PENDING
void Enemy::StopAnim() {}

// PENDING
void Enemy::OnCreate() {}

// PENDING
void Enemy::OnEnable() {}

// PENDING
void Enemy::OnFirstFrame() {}

// PENDING
void Enemy::OnFrame() {}

// PENDING
void Enemy::OnOverlapEnter(Collider&) {}

// PENDING
void Enemy::DoCollideWithBullet(Collider&) {}

// PENDING
void Enemy::TakeDmg() {}

// PENDING
void Enemy::SpaceshipExplode() {}

// PENDING
void Enemy::BossDes() {}

// PENDING
void Enemy::ObjBossDes(bool, float) {}
