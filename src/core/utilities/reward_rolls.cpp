/*
 * Draws reward values from the shared random source, unless a value was queued for that kind of
 * roll; queued values are used in the order they were added.
 */
#include "core/utilities/reward_rolls.h"

#include <fmt/format.h>

#include <array>
#include <deque>
#include <stdexcept>

#include "engine/math/random.h"

namespace {

// Indexed by RewardRoll, so the order must match the enum.
constexpr std::array<const char*, 4> ROLL_NAMES{"drop", "mini", "chest", "spin"};

std::array<std::deque<int>, ROLL_NAMES.size()>& Chosen() {
    static std::array<std::deque<int>, ROLL_NAMES.size()> chosen;
    return chosen;
}

}  // namespace

int RewardRolls::Int(RewardRoll roll, int min, int top) {
    // Drawn before the queue is looked at, so a chosen value uses up the same randomness.
    const int drawn = Random::Int(min, top);
    std::deque<int>& chosen = Chosen()[static_cast<int>(roll)];
    if (chosen.empty()) {
        return drawn;
    }
    const int value = chosen.front();
    // Removed before the range check, so a value that throws is not met again.
    chosen.pop_front();
    if (value < min || value >= top) {
        throw std::out_of_range(fmt::format("the {} roll {} is not from {} to {}",
                                            ROLL_NAMES[static_cast<int>(roll)], value, min,
                                            top - 1));
    }
    return value;
}

void RewardRolls::Choose(RewardRoll roll, int value) {
    Chosen()[static_cast<int>(roll)].push_back(value);
}
