// The base of a battle's manager, through which the match flow talks to the running battle.
#pragma once

#include "engine/scene/component.h"

class PvPGameCallbacks : public Component {
    // TODO(pvp): the flow's callbacks, and registering with the flow while switched on.
};
