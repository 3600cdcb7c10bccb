// The root of a boss that is made of parts: it runs the phases and picks the shots.
#pragma once

#include "enemies/basic/enemy.h"

// PENDING
class ZelBossController : public Enemy {};
