// Announces a boss by name as it arrives, and remembers which boss that was.
#pragma once

#include "core/singletons/singleton.h"

class NameBossView final : public Singleton<NameBossView> {
public:
    /// The latest boss's tier, 1 to 3, and its number.
    int typeBossNow = 0;
    int levelBossNow = 0;

    void Show(int index, int type);
};
