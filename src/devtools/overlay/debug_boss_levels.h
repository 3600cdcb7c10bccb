// The developer's boss levels: numbers past the campaign's, each of which plays one of the modular
// bosses at the chosen difficulty. A win there pays nothing and earns no star.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/templates.h"

namespace DebugBossLevels {

inline constexpr std::array<std::string_view, 11> IDS{
    "20181001", "20181002", "20181003", "20181004", "20181005", "20181006",
    "20181101", "20181102", "20181103", "20181007", "20181008",
};

bool Contains(int level);
/// The campaign level whose boss it borrows; 0 for a level that is not one of them.
int CampaignLevelOf(int level);

}  // namespace DebugBossLevels
