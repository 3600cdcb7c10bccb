/*
 * Takes an enemy from its last hit to its removal, with the rewards on the way. CheckDie may drop
 * a quest item and calls Die, which pays score and loot and then hands over to BossDes for a boss
 * or Des for the rest. Des counts the kill, sets off what the enemy does in dying and ends in
 * Withdraw, which goes through once because of isRemoved. Rewards come before removal throughout,
 * since they are placed at the enemy's own position.
 */
#include <algorithm>

#include "battle/flow/camera_follow.h"
#include "battle/flow/game_manager.h"
#include "battle/hud/ui_gameplay.h"
#include "battle/items/bonus_controller.h"
#include "battle/waves/spawn_enemy.h"
#include "core/inventory/item_manager.h"
#include "core/pools/pool_utils.h"
#include "core/scenes/game_context.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/reward_rolls.h"
#include "enemies/basic/attack_odds.h"
#include "enemies/basic/enemy.h"
#include "enemies/basic/hits.h"
#include "enemies/loot/loot.h"
#include "enemies/patterns/vorn_sequence_runner.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "enemies/patterns/vorn_spaceship.h"
#include "engine/math/random.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player_controller.h"
#include "rewards/achievements/achiverment_manager.h"
#include "rewards/quests/daily_quest_manager.h"

namespace {

struct ShipGift {
    int level;
    int code;
};

// Level 13, for instance, gives drop code 4. A level that is not listed gives no ship.
constexpr ShipGift SHIP_GIFTS[] = {{5, 3}, {13, 4}, {21, 5}, {29, 6}, {36, 7}, {48, 8}, {61, 9}};
constexpr int SHIP_GIFT_WAVE = 9;

/// From this drop chance on, an enemy carries a super power or a bullet level, at even odds.
constexpr int CARRIER_PERCENT = 50;
constexpr int DOUBLE_QUEST_CHANCES_IN_101 = 5;
constexpr int MAX_RANDOM_MINI_BY_BOSS_SECONDS = 50;
/// A death shot from any nearer could not be dodged.
constexpr float DEATH_SHOT_MIN_DISTANCE = 3;

void Report(IDDailyQuest quest, TypeDailyQuest type = TypeDailyQuest::CAMPAIN) {
    DailyQuestManager::UpdateData(1, type, quest);
}

// The reference is tested again after the wait, as something else may have destroyed the object by
// then.
Sequence DestroyLater(Ref<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    if (object) {
        object->Destroy();
    }
}

}  // namespace

void Enemy::CheckDie() {
    if (CanDie()) {
        // Must come before Die, which removes the enemy whose position the item needs.
        SpawnQuest();
        Die();
    }
}

void Enemy::Die() {
    // Set first, so that OnOverlapEnter turns away further blasts and balls once health is at
    // zero.
    hasDied = true;
    if (!boss) {
        Loot::RollMiniShip(Object().Position() + Hits::ABOVE);
    }
    Loot::AddScore(pointForDie);
    if (boss || enemyOld) {
        SpaceshipExplode();
    } else {
        SpawnExplosion();
    }
    SoundManager::Instance().PlaySoundFx(GAMESTATE::SOUND_ENEMY_DIE);
    // A waiting booster takes the place of the ordinary drop.
    if (!Loot::DropWaitingBooster(Object().Position()) && dropBonus) {
        Drop();
    }
    if (boss) {
        BossDes();
    } else {
        Des();
    }
}

void Enemy::SpaceshipExplode() {
    if (spaceShip) {
        spaceShip->Explosion();
    }
}

void Enemy::SpawnExplosion() {
    const Vector2 position = Object().Position();
    if (ItemManager::isSpecialMode) {
        PoolUtils::Spawn("ExplosionSpecial", position);
    } else {
        BulletController::SpawnImpact("Explosion", position, 0, ImpactType::DeadExplosion);
    }
}

// With a dropRateQuest of 2, the limit is 2.6 for an enemy and 65 for a boss. A roll exactly on
// the limit passes for a boss and fails for the others. A boss may then drop a second item.
void Enemy::SpawnQuest() {
    if (!Loot::QuestItemsCanDrop()) {
        return;
    }
    const auto rate = static_cast<float>(ItemManager::dropRateQuest);
    const float dropQuestEnemy = 2 + 0.3f * rate;
    const float dropQuestBoss = 50 + 7.5f * rate;
    const float roll = Loot::RollPercent();
    if (boss ? roll > dropQuestBoss : roll >= dropQuestEnemy) {
        return;
    }
    Loot::DropQuestItem(Object().Position());
    if (boss && Random::Int(0, 101) < DOUBLE_QUEST_CHANCES_IN_101) {
        Loot::DropQuestItem(Object().Position());
    }
}

// Works through the choices in order: no drop at all, the level's ship, a miss on percentBonus,
// and then the kind of bonus.
void Enemy::Drop() {
    const Ref<GameManager> battle = GameManager::Instance();
    const Ref<PlayerController> ship = PlayerController::Instance();
    if (!battle || !ship || battle->bossCampaign) {
        return;
    }
    const int code =
        BonusController::GetRandomType(ship->typeBull, ship->levelBull, ship->minDropBonusDuration);
    dropBonus = code != BonusController::NO_DROP;
    if (!dropBonus) {
        return;
    }
    // The ship skips the percentBonus roll, so once its conditions hold, chance cannot withhold it
    // here.
    if (DropBonusTryShip()) {
        Loot::StampDrop();
        return;
    }
    // A percentBonus of 10 lets rolls of 0 to 9 through.
    if (RewardRolls::Int(RewardRoll::Drop, 0, 100) >= percentBonus) {
        return;
    }
    const Vector2 position = Object().Position();
    // Below 50 the code chosen above is dropped. At 50 or more that code is set aside, and a
    // second roll picks between a bullet level and a super power.
    if (percentBonus < CARRIER_PERCENT) {
        Loot::StampDrop();
        Loot::DropBonus(position, code);
    } else if (RewardRolls::Int(RewardRoll::Drop, 0, 100) >= 50) {
        Loot::DropBonus(position, BonusController::BULLET_ITEM_INDEX);
    } else if (auto* bonus = PoolUtils::Spawn<BonusController>("Bonus", position)) {
        bonus->SuperPower();
    }
}

bool Enemy::DropBonusTryShip() {
    const auto* gift = std::ranges::find(SHIP_GIFTS, GameManager::levelScene, &ShipGift::level);
    if (gift == std::end(SHIP_GIFTS) || ItemManager::checkDrop || CurrentWave() != SHIP_GIFT_WAVE) {
        return false;
    }
    Loot::DropBonus(Object().Position(), gift->code);
    // Blocks a second ship for as long as the flag stays set.
    ItemManager::checkDrop = true;
    return true;
}

// Closes the gate for a random whole number of seconds, at least 1.
void Enemy::ArmMiniShipGift() {
    isAllowSpawn = false;
    const int randomMini = Random::Int(1, MAX_RANDOM_MINI_BY_BOSS_SECONDS);
    Schedule("AllowSpawn", static_cast<float>(randomMini), [this] { isAllowSpawn = true; });
}

// Called on hits by bullets and lasers, so the gate spaces the gifts out. It is armed again even
// when mini ships may not drop, which means that a refused gift is not saved for the next hit.
void Enemy::SpawnMiniByBoss() {
    if (!isAllowSpawn) {
        return;
    }
    if (Loot::MiniShipsCanDrop()) {
        Loot::DropMiniShip(Object().Position());
    }
    ArmMiniShipGift();
}

void Enemy::BossDes() {
    ++AchivermentManager::timesKillboss;
    AchivermentManager::UpdateData();
    const Ref<GameManager> battle = GameManager::Instance();
    if (battle && battle->endless) {
        Report(IDDailyQuest::ENDLESS_KILL_5_BOSSES, TypeDailyQuest::ENDLESS);
    }
    if (UIGameplay::instance && UIGameplay::instance->mCamera) {
        UIGameplay::instance->mCamera->ShakeCamera();
    }
    // Nothing after this may touch the enemy's members, because the holder destroyed here can be
    // the enemy itself.
    ObjBossDes(false, 0);
    if (battle) {
        battle->DropCrystal();
    }
}

// A parentDes is destroyed at once, whatever the arguments, along with the parent of the health
// bar. Otherwise the enemy's parent goes, or the enemy if it has none. With disableOnly and a
// delay of 2 the holder is hidden now and destroyed in 2 seconds; with no delay it is just hidden.
void Enemy::ObjBossDes(bool disableOnly, float destroyDelay) {
    if (parentDes) {
        if (hpBoss && hpBoss->Parent()) {
            hpBoss->Parent()->Destroy();
        }
        parentDes->Destroy();
        return;
    }
    SceneObject& holder = Object().Parent() ? *Object().Parent() : Object();
    if (disableOnly) {
        holder.SetActive(false);
    }
    if (destroyDelay > 0) {
        // Run by the shared runner, not by this enemy, which is part of what is being hidden or
        // destroyed.
        VornSequenceRunner::StartIE(DestroyLater(holder, destroyDelay));
    } else if (!disableOnly) {
        holder.Destroy();
    }
}

// Bosses leave by BossDes instead. The count and the death shot must come before Withdraw, whose
// EndAttacks clears isShield.
void Enemy::Des() {
    if (boss || isRemoved) {
        return;
    }
    if (typeEnemy == BOMB_TYPE) {
        Hits::Show("FxEnemyBombDestroy", Object().Position());
    }
    if (isFrozenAttack) {
        FreezeShipsGun();
    }
    CountKill();
    if (!enemyOld) {
        FireDeathShot();
    }
    Withdraw();
}

// The flag is set before anything else, so a repeated call cannot lower SpawnEnemy::count twice.
// Placed enemies are destroyed and leave that count alone.
void Enemy::Withdraw() {
    if (std::exchange(isRemoved, true)) {
        return;
    }
    EndAttacks();
    if (enemyOld) {
        Object().Destroy();
        return;
    }
    PoolUtils::Despawn(Object(), true);
    --SpawnEnemy::count;
}

void Enemy::CountKill() {
    if (!GameContext::Instance().isTutorial) {
        ++AchivermentManager::coutChickenKill;
        AchivermentManager::UpdateData();
        Report(IDDailyQuest::CAMPAIN_KILL_1000_ENEMIES);
    }
    // A fast enemy counts as shielded because its dive raises the shield.
    if (isFast) {
        Report(IDDailyQuest::CAMPAIN_KILL_20_SHIELDED_ENEMIES);
    }
    if (isShield) {
        Report(IDDailyQuest::CAMPAIN_KILL_20_SHIELDED_ENEMIES);
    }
}

void Enemy::FreezeShipsGun() {
    const Ref<PlayerController> ship = PlayerController::Instance();
    // A ship that is already frozen does not have its cooldown started again.
    if (!ship || ship->isFrozen) {
        return;
    }
    if (ship->fxBeFrozen) {
        ship->fxBeFrozen->SetActive(true);
    }
    ship->isFrozen = true;
    ship->StartCooldownFrozen();
}

void Enemy::FireDeathShot() {
    // RollAttacks leaves this mode without a roll, so both numbers are set here.
    if (ItemManager::isSpecialMode) {
        maxRandomFire = MissionDeathShotCeiling(ItemManager::levelSpecial);
        randomFireSpecial = Loot::RollPercent();
    }
    const Ref<PlayerController> ship = PlayerController::Instance();
    // The empty case is tested first, since the roll is read right after it.
    if (!randomFireSpecial || *randomFireSpecial > maxRandomFire || !fireSpecial || !ship) {
        return;
    }
    const float distanceToPlayer = Distance(Object().Position(), ship->Object().Position());
    // At a distance of exactly 3 there is no shot, and the quest is not credited either.
    if (distanceToPlayer > DEATH_SHOT_MIN_DISTANCE) {
        fireSpecial->StartShotRoutine();
        Report(IDDailyQuest::CAMPAIN_KILL_40_FIREBALL_ENEMIES);
    }
}
