// The random draws that decide a reward: whether a kill or a stone drops a pickup and which,
// whether it calls a mini ship and which, the prize in a chest's slot, where a wheel stops. Each is
// a draw of the shared source like any other, but a test can choose the value of the next draw of a
// kind. The draw is made all the same, so that the rest of the run goes as it would have.
#pragma once

enum class RewardRoll { Drop, Mini, Chest, Spin };

namespace RewardRolls {

/// Excludes the top, like `Random::Int`.
int Int(RewardRoll roll, int min, int top);

/// The next draw of that kind, after those already chosen, gives `value`. A value outside that
/// draw's range throws there.
void Choose(RewardRoll roll, int value);

}  // namespace RewardRolls
