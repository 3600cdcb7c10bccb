// Pages through the campaign's bosses in boss mode and starts a fight with the one shown.
#pragma once

#include "engine/scene/component.h"

class OnlyBossTypeManager : public Component {
public:
    static inline Ref<OnlyBossTypeManager> instance;

    int indexBossView = 0;

    /// Redraws the shown boss's stars and chest.
    void UpdateStar();
};
