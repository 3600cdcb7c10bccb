// roll: the values of the next random draws that decide a reward
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/utilities/reward_rolls.h"
#include "drive/commands/families.h"
#include "drive/driver.h"

namespace {

constexpr std::array<std::pair<std::string_view, RewardRoll>, 4> ROLLS{{
    {"drop", RewardRoll::Drop},
    {"mini", RewardRoll::Mini},
    {"chest", RewardRoll::Chest},
    {"spin", RewardRoll::Spin},
}};

void Choose(const ScriptWords& words) {
    const auto kind = std::ranges::find(ROLLS, words.Text(0), &decltype(ROLLS)::value_type::first);
    if (kind == ROLLS.end()) {
        Fail("there is no roll {:?}; there are drop, mini, chest and spin", words.Text(0));
    }
    // All are read before any is kept, so that a bad one leaves none.
    std::vector<int> values;
    for (std::size_t index = 1; index < words.Count(); ++index) {
        values.push_back(words.Int(index));
    }
    for (const int value : values) {
        RewardRolls::Choose(kind->second, value);
    }
}

}  // namespace

void AddRollCommand(Driver& driver) {
    driver.Add("roll", "drop|mini|chest|spin VALUE [VALUE] [VALUE] [VALUE]", Choose);
}
