/*
 * Destroys player bullets that touch it during play, optionally showing an armour hit first.
 */
#include "enemies/modular/parts/zel_obstructor.h"

#include "battle/flow/game_manager.h"
#include "enemies/basic/hits.h"
#include "engine/physics/collider.h"
#include "kit/layers.h"
#include "player/bullets/bullet_controller.h"

void ZelObstructor::OnOverlapEnter(Collider& other) {
    if (!other.HasTag(Tag::PLAYER_BULLET) || GameManager::state != GameManager::State::Playing) {
        return;
    }
    BulletController* bullet = other.Object().Get<BulletController>();
    if (!bullet) {
        return;
    }
    if (boss) {
        // Shown before the bullet is destroyed, while its position can still be read.
        Hits::ShowArmourHit(other.Object().Position());
    }
    bullet->Destroy();
}
