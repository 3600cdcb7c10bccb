// The two pages outside the game that a battle's buttons lead to: the game's page in the store,
// with the prompt that asks for a rating, and a level's walkthrough.
#pragma once

#include <initializer_list>

#include "engine/scene/signal.h"

/// Does nothing while the setting "links.storePage" is empty.
void OpenStorePage();

/// Whether the battle just won was a first clear of one of these levels, and the game is unrated.
bool IsRatePromptDue(std::initializer_list<int> levels);
/// Either answer goes on to `next`.
void ShowRatePrompt(const Action& next);

/// Opens the current level's, or the endless mode's for a screen with that `indexShow`. False when
/// there is no link.
bool OpenWalkthrough(int indexShow);
