#include "social/tournaments/tournament_handler.h"

int TournamentHandler::RequireGoldOrCrystal() const {
    return 0;
}
void TournamentHandler::SendUserMatchInfo(int, std::string_view, Action) {}
void TournamentHandler::UpdateOnlyTournamentDetail() {}
