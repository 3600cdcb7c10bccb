/*
 * Sets off an explosion where the object is: two template names go through PoolUtils, others are
 * instantiated directly.
 */
#include "enemies/patterns/vorn_spaceship.h"

#include "core/pools/pool_utils.h"
#include "engine/scene/templates.h"

void VornSpaceship::Explosion() {
    if (_ExplosionTemplate == "EffDie" || _ExplosionTemplate == "Explosion") {
        PoolUtils::Spawn(_ExplosionTemplate, Object().Position(), Object().Angle());
    } else {
        CreateEff();
    }
    if (boss) {
        for (const float delay : {1.0f, 2.0f}) {
            // Place and angle are read when each repeat goes off, not when it is scheduled.
            Schedule("CreateEff", delay, [this] { CreateEff(); });
        }
    }
}

void VornSpaceship::CreateEff() {
    if (!_ExplosionTemplate.empty()) {
        Templates::Instantiate(_ExplosionTemplate, Object().Position(), Object().Angle());
    }
}
