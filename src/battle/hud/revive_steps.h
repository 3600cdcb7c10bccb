// What every way of reviving shares, on the canvas or in the world.
#pragma once

class SceneObject;

namespace Revive {

/// What a crystal counts as in the reports of spending.
inline constexpr int CRYSTAL_WORTH = 2000;

/// Closes the offer and opens the popup from which the player resumes. With `keepsEndlessRun` an
/// endless run, but not a tournament, stays resumable.
void Accept(SceneObject& offer, bool keepsEndlessRun);

/// False, with nothing spent, when the wallet is short.
bool PayGold(int price);
bool PayCrystals(int price);
void ReportSpending(int worth);

}  // namespace Revive
