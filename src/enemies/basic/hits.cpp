/*
 * Gathers the reactions to a hit as free functions that keep no state of their own: the ship, its
 * skin and the player are looked up at each call. The weapon in use picks the armour sparks.
 */
#include "enemies/basic/hits.h"

#include "core/inventory/item_manager.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"
#include "player/ship/ship10_controller.h"

namespace {

constexpr int SHIP7_WEAPON = 6;
constexpr int SHIP9_WEAPON = 8;
constexpr Vector2 BULLET_TIP{0, 1.0f / 3};
constexpr float HOP_HEIGHT = 0.1f;
constexpr float HOP_SECONDS = 0.2f;

}  // namespace

int Hits::WeaponType() {
    const Ref<PlayerController> ship = PlayerController::Instance();
    return ship ? ship->typeBull : -1;
}

bool Hits::IsSappingWeapon() {
    return WeaponType() == SHIP9_WEAPON;
}

void Hits::Show(std::string_view effect, Vector2 position) {
    BulletController::SpawnImpact(effect, position, 0, ImpactType::BulletImpact);
}

void Hits::ShowArmourHit(Vector2 bulletPosition) {
    // Ship 9 gets the charged sparks with any skin, ship 7 only with skin index 2. Without a ship
    // the type is -1, so the plain ones show.
    const bool isCharged = IsSappingWeapon() ||
                           (WeaponType() == SHIP7_WEAPON && ItemManager::indexSkinSpaceship7 == 2);
    Show(isCharged ? "EffHitBull8" : "EffBossHit", bulletPosition + BULLET_TIP);
}

Tween Hits::Hop(SceneObject& part) {
    const Vector2 rest = part.LocalPosition();
    return Tween::LocalJump(part, rest, rest.y + HOP_HEIGHT, 1, HOP_SECONDS);
}

void Hits::Stop(BulletController& bullet) {
    if (bullet.GetTypeBullet() != BulletController::NIGHT_MARE && !bullet.isSkill10) {
        bullet.Destroy();
    }
}

void Hits::BurstBall(SceneObject& ball) {
    ball.SetActive(false);
    const Ref<Player> player = Player::Instance();
    // The ball is hidden even when there is no ship 10. The count goes down first, so that
    // `CheckBallState` runs on the new number.
    if (player && player->ship10Controller) {
        --player->ship10Controller->countBall;
        player->ship10Controller->CheckBallState();
    }
}
