// Keeps bomb enemies coming during a skin mission.
#pragma once

#include "engine/scene/component.h"

class SpawnEnemyBomb : public Component {
public:
    /// Absent in other battles.
    static inline Ref<SpawnEnemyBomb> instance;

    void StartAction();
    void StopAction();
};
