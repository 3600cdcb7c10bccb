// What it takes to play a campaign level at a higher difficulty: the one below it won, and enough
// stars in all.
#pragma once

namespace CampaignGates {

/// Difficulties count from 0.
inline constexpr int HARDEST = 2;

int StarsNeeded(int level, int difficulty);
/// Tells the player what is lacking when the answer is no.
bool Admit(int level, int difficulty, int totalStars);

}  // namespace CampaignGates
