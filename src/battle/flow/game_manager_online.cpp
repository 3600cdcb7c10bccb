// Where a battle hands over to the results of a match or a tournament.
#include "battle/flow/game_manager.h"
#include "enemies/patterns/vorn_timer.h"

void GameManager::ShowMatchResult() {
    if (checkDelay) {
        return;
    }
    checkDelay = true;
    if (state != State::WinMulti) {
        VornTimer::Instance().Pause();
    }
    // TODO(pvp): the victory or defeat sequence for this state, two seconds from now.
}

// TODO(tournaments): handing the run's wave and time to the service.
void GameManager::SendEndGameTournament() {}

// TODO(tournaments): ending the run when the tournament ends under it.
void GameManager::OnTournamentEvent(EventFireState) {}
