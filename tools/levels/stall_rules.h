// The rules that keep a wave from running for ever. Nothing in the game removes an enemy that is
// out of reach, so they are checked on the finished tables, whatever made those.
#pragma once

#include "levels/wave_maker.h"

namespace levels {

/// Throws, naming the row and the rule, when the wave could stall or would be misread.
void CheckWave(const BakedWave& wave);

}  // namespace levels
