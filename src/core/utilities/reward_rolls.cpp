#include "core/utilities/reward_rolls.h"

#include <fmt/format.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/math/random.h"

namespace {

constexpr std::array<const char*, 3> ROLL_NAMES{"drop", "chest", "spin"};

std::array<std::optional<int>, ROLL_NAMES.size()>& Chosen() {
    static std::array<std::optional<int>, ROLL_NAMES.size()> chosen;
    return chosen;
}

}  // namespace

int RewardRolls::Int(RewardRoll roll, int min, int top) {
    const int drawn = Random::Int(min, top);
    const std::optional<int> chosen = std::exchange(Chosen()[static_cast<int>(roll)], {});
    if (!chosen) {
        return drawn;
    }
    if (*chosen < min || *chosen >= top) {
        throw std::out_of_range(fmt::format("the {} roll {} is not from {} to {}",
                                            ROLL_NAMES[static_cast<int>(roll)], *chosen, min,
                                            top - 1));
    }
    return *chosen;
}

void RewardRolls::Choose(RewardRoll roll, int value) {
    Chosen()[static_cast<int>(roll)] = value;
}

void RewardRolls::Forget() {
    Chosen() = {};
}
