/*
 * Feeds the two labels: the damage is read afresh from `ItemManager` on every frame, while the
 * crowd is taken once from the record and then changed by a timer that renews itself each second.
 */
#include "battle/world_boss/world_boss_labels.h"

#include <algorithm>

#include "battle/world_boss/world_boss_config.h"
#include "core/inventory/item_manager.h"
#include "core/localization/tr.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/math/random.h"
#include "engine/ui/text.h"

int WorldBossCrowd() {
    constexpr int SMALLEST_CROWD = 1000;
    return std::max(GAMESTATE::bossWorld.userCount, SMALLEST_CROWD);
}

void DameInTurn::OnFrame() {
    txtTotalDame->SetText(Grouped(static_cast<std::int64_t>(ItemManager::totalDameInTurn)));
}

void UserActiveBossWorld::OnFirstFrame() {
    totalUserActive = static_cast<float>(WorldBossCrowd());
    HandeleUserActive();
}

void UserActiveBossWorld::HandeleUserActive() {
    constexpr float DRIFT_PER_SECOND = 0.005f;
    // At most 0.5 % either way: 1000 moves to between 995 and 1005. The next step starts from that
    // result, so the count can wander below the 1000 it started from.
    const float drift = totalUserActive * DRIFT_PER_SECOND;
    totalUserActive += Random::Float(-drift, drift);
    txtUserActive->SetText(Tr("txt_user", Grouped(static_cast<std::int64_t>(totalUserActive))));
    Schedule("HandeleUserActive", 1, [this] { HandeleUserActive(); });
}
