// The connection to the multiplayer service.
// TODO(pvp): connecting. Until then there is nothing to disconnect.
#pragma once

#include "core/singletons/singleton.h"

class PvPSkeinEventHandler final : public PvPSington<PvPSkeinEventHandler> {
public:
    void Disconnect();
};
