#include "player/bullets/bullet_controller.h"

// PENDING
void BulletController::CalculateCardDamage(float&) {}

// PENDING
SceneObject* BulletController::SpawnImpact(std::string_view, Vector2, float, ImpactType) {
    return nullptr;
}

// PENDING
bool BulletController::InvisibleBullet() const {
    return false;
}

// PENDING
void BulletController::Destroy() {}

// PENDING
void BulletController::DecreaseDamageAfterHitEnemy(float) {}

// PENDING
void BulletController::ReduceDmgMini7() {}
