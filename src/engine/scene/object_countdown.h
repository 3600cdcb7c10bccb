// Owns the scheduled calls that the engine makes on an object's behalf: delayed destruction and
// the delayed return to a pool.
#pragma once

#include "engine/scene/component.h"

class ObjectCountdown final : public Component {};
