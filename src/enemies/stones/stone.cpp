/*
 * Drives a falling stone or creature from its setup to its removal. Bullets and lasers lower its
 * hit points through Hurt and a death goes through Die, Explode and Destroy in that order, adding
 * score and drops, then effects, then the removal. Other ends join that chain further down: a
 * protective ball enters at Explode, and the bottom of the screen at Destroy. The isRemoved flag
 * closes the chain once it has run, and OnEnable opens it again for a pooled stone.
 */
#include "enemies/stones/stone.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "battle/items/bonus_controller.h"
#include "core/inventory/item_manager.h"
#include "core/pools/pool_utils.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "core/utilities/reward_rolls.h"
#include "enemies/basic/attack_odds.h"
#include "enemies/basic/hits.h"
#include "enemies/effects/hit_flash.h"
#include "enemies/loot/loot.h"
#include "enemies/patterns/vorn_shot_ctrl.h"
#include "engine/math/random.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "kit/layers.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player_controller.h"
#include "rewards/achievements/achiverment_manager.h"

namespace {

constexpr float HP_PER_DIFFICULTY_AND_WAVE = 0.2f;
constexpr float SPEED_PER_DIFFICULTY = 2;
constexpr float BOTTOM = -8;
/// A burst from any lower could not be dodged.
constexpr float LOWEST_BURST = -4;
constexpr int SUPER_DROP_PERCENT = 50;

float Difficulty() {
    return static_cast<float>(GameManager::difficultLevelCampaign);
}

void RollQuestItem(Vector2 position) {
    // In percent, and never below 1 for a rate of 0 or more: a rate of 20 gives 20 * 0.15 + 1 = 4.
    const float dropQuestRate = static_cast<float>(ItemManager::dropRateQuest) * 0.15f + 1;
    if (Loot::QuestItemsCanDrop() && Loot::RollPercent() < dropQuestRate) {
        Loot::DropQuestItem(position);
    }
}

}  // namespace

void Stone::OnCreate() {
    flash = Object().Get<HitFlash>();
    if (chicken) {
        // Done once per object, so 1.1 becomes 2.2. A later SetInfo would replace the doubled
        // value.
        speed *= 2;
    }
}

void Stone::OnEnable() {
    isRemoved = false;
    Init();
}

void Stone::Init() {
    // The roll can only clear the flag. With a percentBonus of 4, rolls of 0 to 4 keep the drop
    // and 5 or more lose it. SetInfo sets the flag again before it calls Init, so what an earlier
    // roll left does not matter.
    if (dropBonus && percentBonus < RewardRolls::Int(RewardRoll::Drop, 0, 100)) {
        dropBonus = false;
    }
    maxFireSpecial = chicken ? 0 : StoneBurstCeiling();
    if (chicken) {
        Schedule("StartAnim", Random::Float(0.3f, 2), [this] { StartAnim(); });
    }
}

void Stone::StartAnim() {
    if (auto* animator = Object().GetInChildren<Animator>()) {
        animator->SetInt("state", 1);
    }
}

void Stone::SetInfo(int type, float hitPoints, float fallSpeed, bool /*isDrop*/, int percentDrop,
                    int point) {
    const auto wave = static_cast<float>(CurrentWave());
    // On difficulty 2 and wave 5 the factor is 1 + 0.2 * 2 * 5 = 3, so 10 hit points become 30.
    hp = hitPoints * (1 + HP_PER_DIFFICULTY_AND_WAVE * Difficulty() * wave);
    speed = fallSpeed;
    dropBonus = true;
    percentBonus = percentDrop;
    pointForDie = point;
    if (mSpriteRenderer && !ItemManager::isSpecialMode) {
        ShowType(std::clamp(type, 1, TYPE_COUNT));
    }
    Init();
}

void Stone::ShowType(int type) {
    for (int index = 0; index < TYPE_COUNT; ++index) {
        bCol2D[index]->SetEnabled(index == type - 1);
        effectSub[index]->SetActive(index == type - 1);
    }
    // Each type owns two neighbouring sprites: type 2 passes 2 and 4 to choose between 2 and 3.
    // The upper end must stay excluded, since type 3 passes 6, the size of the array.
    mSpriteRenderer->sprite = sprites[Random::Int(2 * type - 2, 2 * type)];
}

void Stone::OnFrame() {
    if (GameManager::state != GameManager::State::Playing) {
        return;
    }
    const float fall = chicken ? speed : speed + SPEED_PER_DIFFICULTY * Difficulty();
    Object().Translate(Object().Up() * (-fall * Time::Delta()));
    // A creature's holder can stand anywhere, so its local height says nothing.
    if (Object().Position().y <= BOTTOM) {
        Destroy();
    }
}

void Stone::OnOverlapEnter(Collider& other) {
    if (isRemoved) {
        return;
    }
    if (other.HasTag(Tag::DESTROY_ALL)) {
        Destroy();
    } else if (other.HasTag(Tag::PROTECTIVE_BALL)) {
        Hits::BurstBall(other.Object());
        // Skips Die, so a stone broken on the ball gives no score and no drop.
        Explode(Killer::Impact);
    } else if (other.HasTag(Tag::PLAYER_BULLET) && hp > 0) {
        HitByBullet(other.Object());
    }
}

void Stone::HitByBullet(SceneObject& object) {
    auto* bullet = object.Get<BulletController>();
    if (!bullet) {
        return;
    }
    Hurt(bullet->dmg);
    if (hp <= 0) {
        RollQuestItem(Object().Position());
        Loot::RollMiniShip(Object().Position());
        Die(Killer::Impact);
    }
    // The bullet is settled after the stone, so a killing hit also uses it up or weakens it.
    if (bullet->InvisibleBullet()) {
        bullet->DecreaseDamageAfterHitEnemy(PlayerController::DECREASE_DAMAGE_AFTER_HIT_ENEMY);
    } else {
        Hits::Stop(*bullet);
    }
}

void Stone::TakeDamageByLaser(float dmg) {
    if (isRemoved || !Object().IsActiveInHierarchy() || hp <= 0) {
        return;
    }
    Hurt(dmg);
    if (hp <= 0) {
        Die(Killer::Laser);
    }
}

float Stone::TakeDame(int dame) {
    if (isRemoved) {
        return 0;
    }
    // Works on hp directly and not through Hurt, so there is no flash or wobble. The floor makes
    // the test for 0 exact: 3 hit points less 5 leave 0, not -2.
    hp = std::max(0.0f, hp - static_cast<float>(dame));
    if (hp == 0) {
        Die(Killer::Impact);
    }
    return hp;
}

void Stone::Hurt(float damage) {
    hp -= damage;
    if (flash) {
        flash->Flash();
    }
    if (chicken && !checkTake) {
        Wobble();
    }
}

void Stone::Wobble() {
    // Stays set until the first hop ends, so that rapid hits do not start a new hop on top of a
    // running one.
    checkTake = true;
    Hits::Hop(Object().Child(0)).OnComplete(*this, [this] { checkTake = false; });
    Hits::Hop(Object().Child(1));
    if (Hits::IsSappingWeapon()) {
        PoolUtils::Spawn("EffHitBull8", Object().Position() + Hits::ABOVE);
    }
}

void Stone::Die(Killer killer) {
    Loot::AddScore(pointForDie);
    // A waiting booster replaces the stone's own drop. It is asked for first, so that a stone
    // without a drop can still release one.
    if (!Loot::DropWaitingBooster(Object().Position()) && dropBonus) {
        Drop(killer);
    }
    Explode(killer);
}

void Stone::Drop(Killer killer) {
    const Ref<PlayerController> ship = PlayerController::Instance();
    if (!ship) {
        return;
    }
    const auto choose = killer == Killer::Laser ? BonusController::GetRandomType
                                                : BonusController::GetRandomTypeForStone;
    const int code = choose(ship->typeBull, ship->levelBull, ship->minDropBonusDuration);
    if (code == BonusController::NO_DROP) {
        return;
    }
    BonusController* bonus = Loot::DropBonus(Object().Position(), code);
    // percentBonus counts twice: it is the chance of a drop, and from 50 up it also makes that
    // drop a super one.
    if (bonus && killer != Killer::Laser && percentBonus >= SUPER_DROP_PERCENT) {
        bonus->SuperPower();
    }
    if (code != BonusController::POWER_UP_DROP) {
        Loot::StampDrop();
    }
}

void Stone::Explode(Killer killer) {
    PoolUtils::Spawn(chicken ? "ExplosionSpecial" : "ExStone", Object().Position());
    if (chicken && killer != Killer::Laser) {
        ++AchivermentManager::coutChickenKill;
        AchivermentManager::UpdateData();
    }
    SoundManager::Instance().PlaySoundFx(chicken ? GAMESTATE::SOUND_ENEMY_DIE
                                                 : GAMESTATE::SOUND_STONE_EXPLOSE);
    Destroy();
}

void Stone::Destroy() {
    // The flag is set before anything else happens, so a second call or a late overlap finds the
    // stone already gone and cannot burst or despawn it twice.
    if (std::exchange(isRemoved, true)) {
        return;
    }
    if (chicken) {
        Object().Destroy();
        return;
    }
    Burst();
    PoolUtils::Despawn(Object(), true);
}

void Stone::Burst() {
    // The ceiling is tested for 0 separately because the roll is compared with <=, and a roll of 0
    // would pass a ceiling of 0.
    if (fireSpecial && maxFireSpecial != 0 && Object().LocalPosition().y >= LOWEST_BURST &&
        Loot::RollPercent() <= maxFireSpecial) {
        fireSpecial->StartShotRoutine();
    }
}
