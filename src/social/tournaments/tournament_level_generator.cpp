#include "social/tournaments/tournament_level_generator.h"

void TournamentLevelGenerator::Init(CPRange) {}
void TournamentLevelGenerator::GenerateLevel() {}
