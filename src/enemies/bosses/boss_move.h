// Brings a boss on screen and moves it between its waypoints. An enemy with one on its object adds
// itself to the wave's count and survives what would clear an ordinary enemy away.
#pragma once

#include "engine/scene/component.h"

class BossMove : public Component {};
