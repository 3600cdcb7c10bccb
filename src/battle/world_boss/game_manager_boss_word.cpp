/*
 * Fills in the lobby's boss, damage total and next reward tier, and answers taps on the reward and
 * leaderboard buttons. `OnCreate` picks one of two states. With a living boss it starts the crowd
 * figure and shows the turns, and `OnFrame` then drives the turn clock; otherwise it shows the
 * boss as beaten or absent and stops the clock through `GAMESTATE::isMaxTurnInBossWorld`. Tiers
 * are claimed in order: `NEXT_TIER` holds the progress, and `CheckReward` redraws the tier panel
 * from it and the total damage.
 */
#include "battle/world_boss/game_manager_boss_word.h"

#include <algorithm>

#include "battle/world_boss/world_boss_config.h"
#include "battle/world_boss/world_boss_labels.h"
#include "battle/world_boss/world_boss_turns.h"
#include "core/inventory/item_manager.h"
#include "core/profile/stored.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/text_extensions.h"
#include "engine/math/random.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/wallet/gold_inapp.h"
#include "social/leaderboards/ui_leadeboard_end_less.h"

namespace {

using Lobby = GameManagerBossWord;

/// Counts from 1, and ends one beyond the last tier.
constexpr StoredInt NEXT_TIER{"CheckClaimAwardBossWorld", 1};

/// From 0; `TIER_COUNT` when all are claimed.
int NextTierIndex() {
    // The stored number is brought into range before it is used, so the index cannot pass
    // `TIER_COUNT`: a stored 1 gives 0, and 11 or more gives 10.
    return std::clamp(NEXT_TIER.Get(), 1, Lobby::TIER_COUNT + 1) - 1;
}

bool IsReached(const Lobby::Tier& tier) {
    return ItemManager::totalDameBossWorld >= static_cast<float>(tier.targetReward);
}

void Grant(const Lobby::Tier& tier) {
    switch (tier.prize) {
        case Lobby::Prize::Gold:
            GoldInapp::Instance().UpdateGold(tier.valueReward, CollectGold::BossWorld);
            break;
        case Lobby::Prize::Crystal:
            GoldInapp::Instance().UpdateCrystal(tier.valueReward, CollectCrystal::BossWorld);
            break;
        case Lobby::Prize::NormalChest:
            ItemManager::AddNormalChest(tier.valueReward);
            break;
        case Lobby::Prize::EpicChest:
            ItemManager::AddEpicChest(tier.valueReward);
            break;
    }
}

}  // namespace

void GameManagerBossWord::OnCreate() {
    instance = this;
    ItemManager::isHome = false;
    SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_MENU1);
    intervalTime = WorldBossTurns::NextDue();
    ShowBoss();
    // Comes before the early return below, so tiers already reached can still be claimed once the
    // boss is dead.
    CheckReward();
    if (GAMESTATE::bossWorld.dead || !GAMESTATE::isBossWorld) {
        // Keeps `OnFrame` from running the clock, whose `CheckCountTime` could bring the play
        // buttons back.
        GAMESTATE::isMaxTurnInBossWorld = true;
        HandleBossDie();
        // With no record from the shared database there is no fight yet, so nothing was beaten
        // and there is no health to show.
        if (!GAMESTATE::isBossWorld) {
            txtDefeat->SetActive(false);
            frameHpBoss->Object().Parent()->SetActive(false);
        }
        return;
    }
    HandeleUserActive();
    HandleFrameHpBoss();
    CheckCountTime();
    comingSoon->SetActive(false);
}

void GameManagerBossWord::OnFrame() {
    // Set from the flag in each frame, so the button wakes by itself once the flag is cleared.
    leaderBoard->interactable = !showLeaderBoard;
    // Followed here because the back key closes the list behind this class's back.
    effectBoss->SetActive(!listReward->IsActiveSelf());
    if (!GAMESTATE::isMaxTurnInBossWorld) {
        RunTurnClock();
    }
}

void GameManagerBossWord::ShowBoss() {
    const bool isFirst = GAMESTATE::bossWorld.bossType == 0;
    boss1->SetActive(isFirst);
    boss2->SetActive(!isFirst);
    txtNameBoss->SetText(isFirst ? "ERON DESTROYER" : "CAPTAIN CHICKEN");
    const std::string damage = Grouped(static_cast<std::int64_t>(ItemManager::totalDameBossWorld));
    txtTotalScore->SetText(damage);
    txtTotalScore1->SetText(damage);
}

void GameManagerBossWord::HandeleUserActive() {
    const std::int64_t crowd = WorldBossCrowd();
    // Two percent either way in whole numbers: a crowd of 5000 varies by up to 100, and one below
    // 50 does not vary.
    const auto spread = static_cast<int>(crowd * 2 / 100);
    txtUserActive->SetText(Grouped(crowd + Random::Int(-spread, spread)));
    // Schedules itself again, so the single call in `OnCreate` keeps the figure moving.
    Schedule("HandeleUserActive", 1, [this] { HandeleUserActive(); });
}

void GameManagerBossWord::HandleFrameHpBoss() {
    const WorldBossConfig& boss = GAMESTATE::bossWorld;
    txtHpBoss->SetText(Grouped(boss.currHp) + "/" + Grouped(boss.startHp));
    // Without the casts this would be a whole-number division, giving 0 for any health below full.
    // A starting health of 0 shows an empty bar.
    frameHpBoss->fillAmount =
        boss.startHp > 0 ? static_cast<float>(boss.currHp) / static_cast<float>(boss.startHp) : 0;
}

// Leaves `btnFreeTurn` alone: the layout creates it hidden, and `CheckCountTime`, which could show
// it, is not called on this path.
void GameManagerBossWord::HandleBossDie() {
    frameHpBoss->fillAmount = 0;
    txtHpBoss->SetText("0/" + std::to_string(GAMESTATE::bossWorld.startHp));
    txtUserActive->SetText(Grouped(GAMESTATE::bossWorld.userCount));
    totalTurn->SetText(std::to_string(WorldBossTurns::Held()));
    comingSoon->SetActive(true);
    txtDefeat->SetActive(true);
    play->SetActive(false);
    playNow->Object().SetActive(false);
    countTime->SetActive(false);
}

void GameManagerBossWord::CheckReward() {
    const int index = NextTierIndex();
    // Must return here, as there is no tier at this index. Hiding the picture hides
    // `txtValueAward` too, since that is its child.
    if (index == TIER_COUNT) {
        txtCurentTarget->SetText("Max");
        txtNextTarget->SetText("Max");
        frameReward->fillAmount = 1;
        reward->Object().SetActive(false);
        claim->Object().SetActive(false);
        return;
    }
    const Tier& tier = TIERS[index];
    const int low = index > 0 ? TIERS[index - 1].targetReward : 0;
    txtCurentTarget->SetText(Grouped(low));
    txtNextTarget->SetText(Grouped(tier.targetReward));
    txtValueAward->SetText("+" + Grouped(tier.valueReward));
    reward->sprite = listAvatarReward[index];
    // The bar spans only the step from the previous target to this one: 25000 damage towards 30000
    // gives (25000 - 20000) / 10000 = 0.5. Damage beyond an unclaimed target gives more than 1,
    // hence the clamp.
    const float progress = (ItemManager::totalDameBossWorld - static_cast<float>(low)) /
                           static_cast<float>(tier.targetReward - low);
    frameReward->fillAmount = std::clamp(progress, 0.0f, 1.0f);
    claim->Object().SetActive(IsReached(tier));
}

void GameManagerBossWord::ClaimReward() {
    PlayClick();
    const int index = NextTierIndex();
    if (index < TIER_COUNT && IsReached(TIERS[index])) {
        // The store counts from 1, so claiming the first tier, index 0, stores 2. It moves on
        // before the prize is paid, so a further tap finds the next tier.
        NEXT_TIER.Set(index + 2);
        Grant(TIERS[index]);
    }
    // A tap pays one tier. If the damage has passed the next target as well, the button stays up
    // for another tap.
    CheckReward();
}

void GameManagerBossWord::OpenListReward() {
    PlayClick();
    // Once all tiers are claimed the next index is 10, so no line matches and all get
    // `closeImage`.
    for (int index = 0; index < TIER_COUNT; ++index) {
        listTargetAward[index]->sprite = index == NextTierIndex() ? openImage : closeImage;
    }
    listReward->SetActive(true);
}

void GameManagerBossWord::CloseListReward() {
    PlayClick();
    listReward->SetActive(false);
}

void GameManagerBossWord::ShowLeadBoard() {
    PlayClick();
    if (!showLeaderBoard) {
        UiLeadeboardEndLess::Show();
    }
}
