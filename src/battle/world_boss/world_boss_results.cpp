/*
 * Settles a turn as its result dialog opens. Both dialogs call SettleTurn, which shows the
 * figures, moves `ItemManager::totalDameInTurn` into the stored total and zeroes it, so whatever
 * else needs the turn's damage must read it before that call. Each dialog then looks at the turns
 * still held to decide whether the clock for the next one restarts.
 */
#include "battle/world_boss/world_boss_results.h"

#include "battle/world_boss/world_boss_turns.h"
#include "core/inventory/item_manager.h"
#include "core/profile/progress.h"
#include "core/scenes/wait_scene.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rewards/achievements/achiverment_manager.h"

namespace {

constexpr float REVEAL_SECONDS = 0.4f;
constexpr int MOST_TURNS_THAT_RESTART_CLOCK = 2;

std::int64_t TurnDamage() {
    return static_cast<std::int64_t>(ItemManager::totalDameInTurn);
}

}  // namespace

void WorldBossResult::OnCreate() {
    Home->onClick.Add(*this, &WorldBossResult::HomeBossWorld);
}

void WorldBossResult::HomeBossWorld() {
    const bool online = Device::IsReachable();
    if (!online) {
        GAMESTATE::isBossWorld = false;
    }
    WaitScene::Instance().LoadScene(online ? "BossWorldLoopy" : "Home");
}

void WorldBossResult::ShowTotalDame() {
    txtTotalDame->SetText(Grouped(TurnDamage()));
}

void WorldBossResult::ShowTotalTime() {
    txtTime->SetText(ToMinutesSeconds(BattleSeconds()));
}

void WorldBossResult::SettleTurn() {
    ShowDarkBackground();
    ShowTotalDame();
    ShowTotalTime();
    // The labels above read the turn's damage, so they come before it is zeroed: with 500 in the
    // total, a turn of 120 shows 120, stores 620 and leaves 0.
    ItemManager::totalDameBossWorld += ItemManager::totalDameInTurn;
    WorldBossProgress::DAMAGE.Set(ItemManager::totalDameBossWorld);
    ItemManager::totalDameInTurn = 0;
    ArmBackKey();
}

void UiLoseBossWorld::OnFirstFrame() {
    ++AchivermentManager::playWorldBoss;
    AchivermentManager::UpdateData();
    Log::Info("====={}", TurnDamage());
    SettleTurn();
    Start(WaitShowUi());
    GAMESTATE::isMaxTurnInBossWorld = false;
    const auto allowance = WorldBossProgress::AllowanceFor(ItemManager::vip);
    // True only when exactly one turn is missing. With a maximum of 5 the clock restarts at 4
    // held, while at 3 the due time stays as it was.
    if (WorldBossTurns::Held() == allowance.maxTurns - 1) {
        WorldBossTurns::RestartClock(allowance.minutesPerTurn);
    }
}

Sequence UiLoseBossWorld::WaitShowUi() {
    co_await Seconds(REVEAL_SECONDS);
    ui->SetActive(true);
}

void UiWinBossWorld::OnFirstFrame() {
    // Copied first because SettleTurn zeroes the counter. The total in `turnResult` is read after
    // that call and so includes this turn.
    const std::int64_t damage = TurnDamage();
    SettleTurn();
    GAMESTATE::isBossWorld = false;
    if (!GAMESTATE::user_id.empty()) {
        turnResult =
            WorldBossUser{GAMESTATE::user_id, GAMESTATE::name, GAMESTATE::bossWorld.id, damage,
                          static_cast<std::int64_t>(ItemManager::totalDameBossWorld)};
    }
    if (WorldBossTurns::Held() <= MOST_TURNS_THAT_RESTART_CLOCK) {
        WorldBossTurns::RestartClock(WorldBossTurns::MinutesPerTurn());
    }
}
