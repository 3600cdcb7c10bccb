/*
 * Runs the bomb and the shield from button press to end of effect. Each press spends its item and
 * sets the shared flag ItemManager::isInvi, which blocks both buttons until the effect is over.
 * The work is spread over timed sequences, and EndEffect clears the flag and brings back slow
 * motion if the buttons are still wanted. DownTimeShield shows the shield's remaining share
 * meanwhile.
 */
#include "battle/items/item_in_game_play.h"

#include <fmt/format.h>

#include "battle/flow/camera_follow.h"
#include "battle/hud/ui_gameplay.h"
#include "core/inventory/item_manager.h"
#include "core/pools/pool_utils.h"
#include "core/profile/hangar.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "enemies/basic/enemy.h"
#include "enemies/stones/stone.h"
#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/platform/log.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "rewards/achievements/achiverment_manager.h"

namespace {

constexpr float SLOW_MOTION = 0.1f;

constexpr int BOMB_EXPLOSIONS = 30;
constexpr float BOMB_EXPLOSION_SECONDS = 1.5f;
constexpr float BOMB_DAMAGE_SECONDS = 1;
constexpr float BOMB_SECONDS = 2;
constexpr float BOMB_DAMAGE = 1000;
constexpr float SHIELD_SECONDS_PER_CARD_LEVEL = 2;

/// It is the shield's card, not the bomb's, that raises this.
float BombPercentOfBoss() {
    // No card gives 5 percent, level 1 gives 7 and level 4 gives 10.
    const int card = Cards::Level(Cards::SHIELD_TIME);
    return static_cast<float>(card > 0 ? 6 + card : 5);
}

}  // namespace

void ItemInGamePlay::ShowItem() {
    // The wish is noted even when the buttons can't appear yet, because EndEffect reads it once a
    // running effect is over.
    checkShow = true;
    if (!objBoom || ItemManager::isInvi || Time::Scale() == 1) {
        return;
    }
    objBoom->SetActive(ItemManager::activeBoom);
    objInvisiable->SetActive(ItemManager::activeInvi);
    PlaceButtons();
}

void ItemInGamePlay::HiddenItem() {
    checkShow = false;
    if (objBoom) {
        objBoom->SetActive(false);
        objInvisiable->SetActive(false);
    }
}

void ItemInGamePlay::BoomClick() {
    if (!ItemManager::activeBoom || ItemManager::isInvi) {
        return;
    }
    Log::Info("Bomb");
    ItemManager::activeBoom = false;
    // Set before any sequence starts, so a second press, or one on the shield, is refused until
    // EndBomb clears it.
    ItemManager::isInvi = true;
    AchivermentManager::CountBoosterUse();
    SoundManager::Instance().PlaySoundFx(GAMESTATE::SOUND_BOMB);
    UIGameplay::instance->mCamera->ShakeCamera();

    for (int explosion = 0; explosion < BOMB_EXPLOSIONS; ++explosion) {
        Start(Explode());
    }
    for (Enemy* enemy : Scenes::FindAll<Enemy>()) {
        Start(Blast(enemy, BombPercentOfBoss()));
    }
    for (Stone* stone : Scenes::FindAll<Stone>()) {
        Start(Blast(stone));
    }
    HiddenItem();
    // HiddenItem has just cleared this. It is set again so that EndBomb returns to slow motion and
    // offers what is left, unless something hides the buttons in the meantime.
    checkShow = true;
    Start(EndBomb());
}

Sequence ItemInGamePlay::Explode() {
    co_await Seconds(Random::Float(0, BOMB_EXPLOSION_SECONDS));
    PoolUtils::Spawn("Explosion", {Random::Float(-3.4f, 3.4f), Random::Float(-4, 6)});
}

Sequence ItemInGamePlay::Blast(Ref<Enemy> enemy, float bossPercent) {
    co_await Seconds(Random::Float(0, BOMB_DAMAGE_SECONDS));
    // The enemy may be gone after the wait of up to a second, so the reference is tested again
    // here.
    if (enemy) {
        enemy->TakeDamageByLazer(BOMB_DAMAGE, bossPercent);
    }
}

Sequence ItemInGamePlay::Blast(Ref<Stone> stone) {
    co_await Seconds(Random::Float(0, BOMB_DAMAGE_SECONDS));
    // A stone can still exist but no longer be live, so both are tested.
    if (stone && stone->IsLive()) {
        stone->TakeDamageByLaser(BOMB_DAMAGE);
    }
}

Sequence ItemInGamePlay::EndBomb() {
    co_await Seconds(BOMB_SECONDS);
    // This must come before ShowItem, which shows nothing while the flag is set or time runs at
    // full speed.
    EndEffect();
    ShowItem();
}

void ItemInGamePlay::InviClick() {
    if (!ItemManager::activeInvi || ItemManager::isInvi) {
        return;
    }
    Log::Info("Shield");
    ItemManager::activeInvi = false;
    ItemManager::isInvi = true;
    AchivermentManager::CountBoosterUse();
    // Hidden without HiddenItem, which would clear checkShow and so keep EndEffect from bringing
    // back slow motion.
    objBoom->SetActive(false);
    objInvisiable->SetActive(false);
    Start(HoldShield());
}

Sequence ItemInGamePlay::HoldShield() {
    const auto card = static_cast<float>(Cards::Level(Cards::SHIELD_TIME));
    // A card at level 3 gives 10 + 2 * 3 = 16 seconds.
    const float seconds = SHIELD_SECONDS + SHIELD_SECONDS_PER_CARD_LEVEL * card;
    // Switching it on makes the countdown restart at 100 %; the line below then gives it the new
    // length.
    objShied->SetActive(true);
    objShied->GetInChildren<DownTimeShield>()->timeShield = seconds;
    co_await Seconds(seconds);
    objShied->SetActive(false);
    EndEffect();
}

void ItemInGamePlay::EndEffect() const {
    ItemManager::isInvi = false;
    if (checkShow) {
        Time::SetScale(SLOW_MOTION);
    }
}

void DownTimeShield::OnEnable() {
    sec = 0;
    text->SetText("100%");
}

void DownTimeShield::OnFrame() {
    sec += Time::Delta();
    // With 4 of 16 seconds gone this reads "75%". The clamp holds it at 0% if a frame runs past
    // the end.
    text->SetText(fmt::format("{}%", TruncateToInt(100 - Clamp01(sec / timeShield) * 100)));
}
