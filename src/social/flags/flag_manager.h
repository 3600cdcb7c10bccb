// Finds the player's country and the flags that leaderboards show.
// TODO(social): the flag table and the lookup. Until then nothing is loaded.
#pragma once

#include <string_view>

#include "core/singletons/singleton.h"

class FlagManager final : public TSingleton<FlagManager> {
public:
    void LoadData(std::string_view url);
};
