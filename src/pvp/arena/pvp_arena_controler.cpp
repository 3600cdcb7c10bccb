/*
 * Applies the run's rules to counts copied from the profile at construction, and writes each
 * change straight back. Another controller made earlier keeps its old copies. The state is not
 * stored but worked out from the joined flag and the two counts.
 */
#include "pvp/arena/pvp_arena_controler.h"
#include "social/tournaments/tour_records.h"

#include <algorithm>

#include "core/inventory/item_manager.h"
#include "pvp/pvp_keys.h"
#include "shop/wallet/gold_inapp.h"

namespace {

// Indexed by wins, 0 to 12, hence one entry more than MAX_TOTAL_WIN: six wins pay 1 crystal.
constexpr std::array<ArenaReward, PVPArenaControler::MAX_TOTAL_WIN + 1> PRIZES{{
    {BonusType::Gold, 1000},
    {BonusType::Gold, 2000},
    {BonusType::Gold, 3000},
    {BonusType::Gold, 5000},
    {BonusType::Gold, 7000},
    {BonusType::Gold, 10000},
    {BonusType::Crystal, 1},
    {BonusType::Crystal, 2},
    {BonusType::Crystal, 3},
    {BonusType::Crystal, 4},
    {BonusType::Crystal, 5},
    {BonusType::Crystal, 7},
    {BonusType::Crystal, 20},
}};

// Any count but 1 or 2 gets the full prize of 20.
int TopPrizeByHearts(int hearts) {
    switch (hearts) {
        case 2:
            return 12;
        case 1:
            return 10;
        default:
            return 20;
    }
}

}  // namespace

PVPArenaControler::PVPArenaControler()
    : rewards(PRIZES),
      winCount(ItemManager::GetArenaWin()),
      remainHeartCount(ItemManager::GetArenaRemainHeart()) {}

ArenaState PVPArenaControler::GetCurrentState() const {
    // The order matters: without a paid entry the counts mean nothing, and twelve wins count as a
    // victory even with no heart left.
    if (!PvPKeys::ARENA_JOINED.Get()) {
        return ArenaState::Joinable;
    }
    if (IsReachTargetWin()) {
        return ArenaState::WinFinish;
    }
    if (IsLoseArena()) {
        return ArenaState::LoseFinish;
    }
    return ArenaState::InProgess;
}

void PVPArenaControler::WinArena() {
    if (winIncresed) {
        return;
    }
    winIncresed = true;
    winCount = std::min(winCount + 1, MAX_TOTAL_WIN);
    ItemManager::SetArenaWin(winCount);
}

void PVPArenaControler::LoseArena() {
    remainHeartCount = std::max(remainHeartCount - 1, 0);
    ItemManager::SetArenaRemainHeart(remainHeartCount);
}

int PVPArenaControler::GetTotalWin() {
    // A stored count out of range reads as the nearest one there is.
    winCount = std::clamp(winCount, 0, MAX_TOTAL_WIN);
    return winCount;
}

ArenaReward PVPArenaControler::GetReward(int winIndex, int remainHeart) const {
    // Clamped before indexing, so -1 reads as 0 and 14 as 12.
    ArenaReward reward = rewards[std::clamp(winIndex, 0, MAX_TOTAL_WIN)];
    if (winIndex >= MAX_TOTAL_WIN) {
        reward.quality = TopPrizeByHearts(remainHeart);
    }
    return reward;
}

void PVPArenaControler::ResetArena() {
    winCount = 0;
    remainHeartCount = FULL_HEARTS;
    PvPKeys::ARENA_JOINED.Set(false);
    ItemManager::SetArenaWin(winCount);
    ItemManager::SetArenaRemainHeart(remainHeartCount);
}

// Leaves the counts alone; a new run starts from those that ResetArena wrote.
bool PVPArenaControler::JoinArena() {
    GoldInapp& wallet = GoldInapp::Instance();
    if (!wallet.CheckCrystal(JOIN_CRYSTAL)) {
        return false;
    }
    wallet.UpdateCrystal(-JOIN_CRYSTAL, SpendCrystal::PvPArena);
    PvPKeys::ARENA_JOINED.Set(true);
    return true;
}
