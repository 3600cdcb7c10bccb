// The hp= of `objects`.
#include "drive/commands/families.h"
#include "drive/driver.h"
#include "enemies/basic/egg_controller.h"
#include "enemies/basic/enemy.h"
#include "enemies/stones/stone.h"
#include "engine/scene/scene_object.h"

namespace {

// One template serves Enemy, Stone and EggController, which need share no base class, only a field
// named hp.
template <class Target>
std::string HitPointsOf(SceneObject& object) {
    const Target* target = object.Get<Target>();
    // The g format keeps six significant digits: 1234567 prints as hp=1.23457e+06.
    return target ? fmt::format("hp={:g}", target->hp) : "";
}

}  // namespace

// Each function looks for one component and answers an empty string without it.
void AddEnemyDetails(Driver& driver) {
    driver.objectDetails.emplace_back(HitPointsOf<Enemy>);
    driver.objectDetails.emplace_back(HitPointsOf<Stone>);
    driver.objectDetails.emplace_back(HitPointsOf<EggController>);
}
