// The steps that every way of pausing or leaving a battle shares, so that the pause popup, the
// result dialogs and the buttons in the world all leave the game in the same state.
#pragma once

namespace BattleExit {

/// Stops time and silences the game, or undoes both.
void SetPaused(bool paused);

/// Forgets the chosen boosters and the pause flag.
void DropBoosters();
/// The same, and brings the sound back.
void ClearBoosters();

/// Straight to the home screen, without the loading overlay.
void GoHomeDirectly(bool fromTournament);
void QuitGame();

}  // namespace BattleExit
