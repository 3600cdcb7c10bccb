// A button in the world rather than on the canvas, as the older battle screens have them.
#pragma once

#include "engine/scene/component.h"

class ButtonController : public Component {
public:
    static bool IsNetworkAvailable();
};
