/*
 * Maps the developer's level numbers to campaign levels by position in two parallel arrays, and
 * lets their container names resolve to the campaign's own containers. Both lookups rest on
 * IndexOf, so an id and its boss must keep the same place in their lists.
 */
#include "devtools/overlay/debug_boss_levels.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/waves/containers.h"
#include "battle/waves/wave_names.h"
#include "devtools/devtools_builders.h"
#include "engine/platform/parse_number.h"

namespace {

// The modular bosses, by number, in the order of the ids.
constexpr std::array<int, DebugBossLevels::IDS.size()> BOSSES{3,  6,  7,  9,  11, 14,
                                                              17, 18, 20, 23, 25};
constexpr int DIFFICULTIES = 3;

// Compares as numbers, since the ids are kept as text; -1 stands for a level not in the list.
int IndexOf(int level) {
    const auto found = std::ranges::find_if(DebugBossLevels::IDS, [level](std::string_view id) {
        return ParseNumber<int>(id) == level;
    });
    return found == DebugBossLevels::IDS.end()
               ? -1
               : static_cast<int>(found - DebugBossLevels::IDS.begin());
}

}  // namespace

bool DebugBossLevels::Contains(int level) {
    return IndexOf(level) >= 0;
}

int DebugBossLevels::CampaignLevelOf(int level) {
    const int index = IndexOf(level);
    // 20181101 has index 6, so it borrows boss 17 and answers 17 * LEVELS_PER_BOSS.
    return index < 0 ? 0 : BOSSES[index] * GameManager::LEVELS_PER_BOSS;
}

TemplateBuilder FindDebugBossContainer(std::string_view name) {
    for (const std::string_view id : DebugBossLevels::IDS) {
        const int level = ParseNumber<int>(id).value_or(0);
        for (int difficulty = 1; difficulty <= DIFFICULTIES; ++difficulty) {
            if (name != WaveNames::Boss(level, difficulty)) {
                continue;
            }
            const std::string alias =
                WaveNames::Boss(DebugBossLevels::CampaignLevelOf(level), difficulty);
            // The alias is captured by value because it must outlive this call. The campaign's
            // container is looked up when the template is built, and without one the root stays as
            // it is.
            return [alias](SceneObject& root) {
                if (const TemplateBuilder build = FindContainer(alias)) {
                    build(root);
                }
            };
        }
    }
    return {};
}
