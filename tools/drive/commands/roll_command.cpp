// roll: the value of the next random draw that decides a reward
#include <array>
#include <utility>

#include "core/utilities/reward_rolls.h"
#include "drive/commands/families.h"
#include "drive/driver.h"

namespace {

constexpr std::array<std::pair<std::string_view, RewardRoll>, 3> ROLLS{{
    {"drop", RewardRoll::Drop},
    {"chest", RewardRoll::Chest},
    {"spin", RewardRoll::Spin},
}};

}  // namespace

void AddRollCommand(Driver& driver) {
    driver.Add("roll", "drop|chest|spin VALUE", [](const ScriptWords& words) {
        for (const auto& [name, roll] : ROLLS) {
            if (words.Text(0) == name) {
                RewardRolls::Choose(roll, words.Int(1));
                return;
            }
        }
        Fail("there is no roll {:?}; there are drop, chest and spin", words.Text(0));
    });
}
