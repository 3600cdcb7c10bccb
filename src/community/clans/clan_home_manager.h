// The home screen of the player's clan.
// TODO(clans): the screen. Until then no scene has one.
#pragma once

#include "core/singletons/singleton.h"

class ClanHomeManager final : public Singleton<ClanHomeManager> {
public:
    /// The back key's step when no popup is open.
    void BackAction();
};
