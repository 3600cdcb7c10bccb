// The player's stock of turns against the world boss, and the clock that brings them back one at a
// time. The lobby and the end of a turn both go through here.
#pragma once

#include "engine/platform/date_time.h"

namespace WorldBossTurns {

/// The most that the player can hold; a new profile starts with that many.
int freeTurnBoss();
int Held();
void SetHeld(int turns);
void CountPlayed();

/// By the trusted clock.
DateTime Now();
/// When the next turn comes; now, if that was never set.
DateTime NextDue();
void SetNextDue(DateTime due);
int MinutesPerTurn();
void RestartClock(int minutes);

}  // namespace WorldBossTurns
