// Flies a pooled enemy along its path, and then has it jump at the ship, chase it or attack. It
// also handles being stunned and frozen.
#pragma once

#include "engine/scene/component.h"

class Enemy;
struct EnemyFlyObject;

class EnemyFly : public Component {
public:
    Ref<Enemy> enemy;

    /// The path needs at least one point. `timedelayFlyEndless` is the period of the endless jump.
    void StartFly(const EnemyFlyObject& flight, float timedelayFlyEndless);
    void TakeDmg();
};
