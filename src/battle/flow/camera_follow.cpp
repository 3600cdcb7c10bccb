/*
 * Sets the time scale back to 1 when a battle starts, and shakes the camera by a tween on its own
 * object that ends at the local origin.
 */
#include "battle/flow/camera_follow.h"

#include "core/profile/progress.h"
#include "engine/motion/tween.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "player/ship/player.h"

namespace {

constexpr Vector2 SHAKE_STRENGTH{0.5f, 0.5f};
constexpr float SHAKE_SECONDS = 1;
constexpr float SHAKES_PER_SECOND = 10;

}  // namespace

void CameraFollow::OnFirstFrame() {
    Time::SetScale(1);
    if (!Progress::BATTLE_SEEN.Get()) {
        Progress::BATTLE_SEEN.Set();
        Log::Info("1");
    }
}

void CameraFollow::ShakeCamera() {
    // A shake that began during another would come to rest off centre.
    Tween::Shake(Object(), SHAKE_STRENGTH, SHAKE_SECONDS, SHAKES_PER_SECOND)
        .OnComplete(*this, [this] { Object().SetLocalPosition({}); });
    // Without a ship the camera still shakes.
    if (const Ref<Player> ship = Player::Instance()) {
        ship->Invisiable();
    }
}

void CameraFollow::ResetAllData() {
    Store::DeleteAll();
    // Has to follow the wipe, which would otherwise delete this mark as well.
    Progress::PROFILE_WAS_RESET.Set();
}
