/*
 * Runs one flight of a mini ship, from being switched on to being switched off. OnEnable works out
 * the flight's length, power and weapon; OnFrame counts the time down, trails the ship and fires
 * when a volley is due. Running out of time, the ship's death and the end of the battle all finish
 * by deactivating the object, so OnDisable does the cleaning up and frees the slot in GameManager.
 * The slot must be given after activation.
 */
#include "player/mini_ships/mini_ship_controller.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "core/inventory/item_manager.h"
#include "core/profile/hangar.h"
#include "core/save/sync_data_util.h"
#include "core/sound/sound_manager.h"
#include "core/state/clip_names.h"
#include "engine/motion/tween.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "player/bullets/bullet_controller.h"
#include "player/mini_ships/drone_wings.h"
#include "player/ship/player.h"

namespace {

constexpr int LEFT = 1;
constexpr int RIGHT = 2;
constexpr float SECONDS_PER_CARD_LEVEL = 2;
/// The share of the way to its place that it covers each frame.
constexpr float speedMove = 0.15f;
/// With the ship this near an edge, the mini ship on that side crosses over.
constexpr float CROSS_OVER_X = 2.5f;
constexpr float FLY_OUT_SECONDS = 2;
constexpr float FLY_OUT_Y = 1000;
constexpr float WINGS_DELAY_SECONDS = 2;

bool IsTrialBattle() {
    return GameManager::levelScene == 0 && GameManager::Instance()->isCampaign;
}

}  // namespace

// Also stores the result in timeCurrent, which the gauge divides by. A card at level 3 adds 6
// seconds to the base time; a full-skill PvP battle ignores the card.
float MiniShipController::CalculatorDroneTime() {
    const int card = ItemManager::isPvpFullSkill ? 0 : Cards::Level(Cards::DRONE_TIME);
    timeCurrent = SyncDataUtil::LIFE_TIME_MINI + SECONDS_PER_CARD_LEVEL * static_cast<float>(card);
    return timeCurrent;
}

void MiniShipController::OnEnable() {
    timeLife = CalculatorDroneTime();
    isFly = false;
    savePosition = Object().LocalPosition();
    levelPower = IsTrialBattle() || ItemManager::isPvpFullSkill
                     ? MAX_POWER
                     : std::clamp(ItemManager::GetPowerMiniShip(typeMiniShip), 0, MAX_POWER);
    // Two power levels share a band, and power 0 joins the first: 0 to 2 give STATE1, 3 and 4
    // STATE2, and 9 and 10 STATE5.
    stateMini = static_cast<State_Miniship>(std::max((levelPower + 1) / 2, 1));
    SetWeapon();
    if (droneWings && IsTrialBattle()) {
        ShowWings();
    }
}

void MiniShipController::OnFrame() {
    timeLife -= Time::Delta();
    if (timeLife <= 0 || Player::Instance()->IsDeath()) {
        EndFlight();
        return;
    }
    // In the trial battle timeLife may be the 100000 seconds that Player::ChangeMiniShip puts in,
    // far above timeCurrent, so the gauge is left alone.
    if (!IsTrialBattle()) {
        imgTimeLife->fillAmount = timeLife / timeCurrent;
    }
    if (GameManager::state == GameManager::State::GameOver) {
        FlyOut();
        return;
    }
    FollowShip();
    sec += Time::Delta();
    if (GameManager::state == GameManager::State::Playing && sec >= shootDelay) {
        Fire();
        sec = 0;
    }
    DrawThunder();
}

// With the ship at x = -2.6, the left mini ship heads for the right side: the inner place if that
// slot is free, otherwise the outer one. Without a slot it stays where it is.
void MiniShipController::FollowShip() {
    if (posOrder == 0) {
        return;
    }
    const GameManager& battle = *GameManager::Instance();
    const float shipX = playerTrans->Position().x;
    Ref<SceneObject> place = posOrder == LEFT ? targetLeft1 : targetRight1;
    if (posOrder == LEFT && shipX < -CROSS_OVER_X) {
        place = battle.miniRight != 0 ? targetRight2 : targetRight1;
    } else if (posOrder == RIGHT && shipX > CROSS_OVER_X) {
        place = battle.miniLeft != 0 ? targetLeft2 : targetLeft1;
    }
    Object().SetPosition(Lerp(Object().Position(), place->Position(), speedMove));
}

void MiniShipController::EndFlight() {
    imgTimeLife->fillAmount = 0;
    SoundManager::Instance().PlaySoundFx(ClipNames::SOUND_MINI_FLY);
    for (const std::string_view effect : {"EffHitBull10", "EffHitBull7"}) {
        BulletController::SpawnImpact(effect, Object().Position(), 0, ImpactType::BulletImpact);
    }
    Object().SetActive(false);
}

void MiniShipController::FlyOut() {
    Tween::MoveY(Object(), FLY_OUT_Y, FLY_OUT_SECONDS).SetEase(Ease::InQuad);
    // OnFrame comes here on every frame after the battle is lost or won, but the timer must start
    // only once per flight. OnEnable clears the flag.
    if (!std::exchange(isFly, true)) {
        StopThunder();
        Start(HideLater());
    }
}

Sequence MiniShipController::HideLater() {
    co_await Seconds(FLY_OUT_SECONDS);
    Object().SetActive(false);
}

void MiniShipController::OnDisable() {
    // Beams and the flight out would otherwise go on into the next flight.
    StopThunder();
    if (laserObj) {
        laserObj->SetActive(false);
    }
    Tween::KillAll(Object());
    // Back to the place it had when switched on, so that the next flight starts from there too.
    Object().SetLocalPosition(savePosition);

    const int slot = std::exchange(posOrder, 0);
    GameManager* battle = GameManager::Instance().Get();
    if (!battle) {
        return;
    }
    if (slot != 0) {
        (slot == LEFT ? battle->miniLeft : battle->miniRight) = 0;
    }
    if (battle->miniLeft == 0 && battle->miniRight == 0) {
        battle->replaceTurn = 0;
    }
}

void MiniShipController::ShowWings() {
    Start(SpreadWingsLater());
}

Sequence MiniShipController::SpreadWingsLater() {
    // Power 5 gives 8 seconds; power 1 gives 6.4, which DroneWings counts as 7.
    const float timeShield = 0.4f * static_cast<float>(levelPower) + 6;
    co_await Seconds(WINGS_DELAY_SECONDS);
    droneWings->SetInfo(timeShield);
}
