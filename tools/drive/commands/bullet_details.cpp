// The damage= of `objects`.
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "engine/scene/scene_object.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/ship10_controller.h"

namespace {

// Projectile may be any component with a floating-point dmg field, as the g format needs one.
template <class Projectile>
std::string DamageOf(SceneObject& object) {
    const Projectile* projectile = object.Get<Projectile>();
    // An object without the component gives an empty string. A dmg of 2.50 gives damage=2.5.
    return projectile ? fmt::format("damage={:g}", projectile->dmg) : "";
}

}  // namespace

void AddBulletDetails(Driver& driver) {
    driver.objectDetails.emplace_back(DamageOf<BulletController>);
    driver.objectDetails.emplace_back(DamageOf<BallProtectShip10>);
}
