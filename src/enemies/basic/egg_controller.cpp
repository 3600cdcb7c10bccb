/*
 * Lowers the egg each frame and takes damage from the player's bullets until it breaks, when it
 * scores and puts the chicken template in its place. An egg that reaches the bottom first is
 * destroyed with neither.
 */
#include "enemies/basic/egg_controller.h"

#include "enemies/effects/hit_flash.h"
#include "enemies/loot/loot.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/scene/templates.h"
#include "engine/scene/time.h"
#include "kit/layers.h"
#include "player/bullets/bullet_controller.h"

namespace {

constexpr float BOTTOM = -7;

}  // namespace

void EggController::OnFrame() {
    Object().Translate(Object().Up() * (-speed * Time::Delta()));
    if (Object().Position().y <= BOTTOM) {
        Object().Destroy();
    }
}

void EggController::OnOverlapEnter(Collider& other) {
    const auto* bullet = other.Object().Get<BulletController>();
    // Hatch sets isBroken, so more bullets touching the egg before it is gone cannot score or
    // hatch it again.
    if (isBroken || !bullet || !other.HasTag(Tag::PLAYER_BULLET)) {
        return;
    }
    hp -= bullet->dmg;
    // The damage is read before this, since a despawned bullet is free for reuse.
    Pool::Despawn(other.Object());
    if (shell) {
        shell->sprite = crackedShell;
    }
    if (auto* flash = Object().Get<HitFlash>()) {
        flash->Flash();
    }
    if (hp <= 0) {
        Hatch();
    }
}

void EggController::Hatch() {
    isBroken = true;
    Loot::AddScore(point);
    Templates::Instantiate(chicken, Object().Position());
    Object().Destroy();
}
