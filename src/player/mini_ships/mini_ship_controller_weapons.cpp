/*
 * Holds the weapons of the seven mini ships: their tables of damage, speed and shot patterns, and
 * the code that fires them. SetWeapon picks the figures for the type and power at the start of a
 * flight, and Fire then sends off one volley each time OnFrame finds it due. Power indexes the
 * damage and speed tables, while its band picks the pattern. Volleys that last longer than a frame
 * run as sequences, and the laser and lightning also depend on which of their objects are active.
 */
#include <algorithm>
#include <vector>

#include "core/sound/sound_manager.h"
#include "core/state/clip_names.h"
#include "enemies/basic/enemy.h"
#include "enemies/effects/thunder_effect.h"
#include "enemies/stones/stone.h"
#include "engine/render/line_renderer.h"
#include "player/bullets/bullet_controller.h"
#include "player/mini_ships/mini_ship_controller.h"
#include "player/weapons/line_based_laser.h"
#include "player/weapons/targeting.h"

namespace {

using ByPower = std::array<float, MiniShipController::MAX_POWER + 1>;
// One list of shots for each State_Miniship, indexed by Band(), which runs from 0 to 4.
template <class Shot>
using ByBand = std::array<std::vector<Shot>, 5>;

constexpr ByPower dmgBulletMini1{2, 2.5, 3, 3, 3.5, 3.5, 4, 4, 4.5, 4.5, 5};
constexpr ByPower dmgBulletMini2{1.2, 1.6, 2, 2.5, 3.5, 4.5, 5.5, 6, 7, 7.5, 8};
constexpr ByPower dmgBulletMini3{5, 8, 10, 10, 12, 14, 16, 18, 20, 22, 25};
constexpr ByPower dmgBulletMini4{1.3, 2.6, 3.3, 6.5, 10.5, 13, 17, 21, 25, 29, 34};
// It drops at power 6, where the second beam comes.
constexpr ByPower dmgBulletMini5{8.5, 12, 18, 30, 42, 54, 36, 42, 48, 54, 60};
constexpr ByPower dmgBulletMini6{2.76, 3.6, 6, 8.4, 9, 9.6, 10.2, 10.8, 12, 13.2, 14.4};
constexpr ByPower dmgBulletMini7{4.94, 6.6, 8.8, 9.9, 11, 12.1, 13.2, 14.3, 15.4, 16.5, 17.6};
constexpr ByPower dmgFrostMini6{1.2, 2.4, 3.6, 5.4, 7.8, 9, 10.2, 11.4, 12.6, 13.8, 14.4};
constexpr ByPower speedBulletMini1{23, 25, 27, 25, 27, 28, 30, 32, 33, 34, 35};
constexpr ByPower speedBulletMini3{15, 17, 18, 18, 19, 20, 21, 22, 23, 24, 25};

// Indexed by typeMiniShip - 1, so the order must follow the type numbers.
constexpr std::array DAMAGE_BY_TYPE{dmgBulletMini1, dmgBulletMini2, dmgBulletMini3, dmgBulletMini4,
                                    dmgBulletMini5, dmgBulletMini6, dmgBulletMini7};

constexpr Vector2 MUZZLE{0, 0.2f};
constexpr float BURST_STEP_SECONDS = 0.01f;
constexpr float SHOT_GAP_SECONDS = 0.1f;
constexpr float LASER_CHARGE_SECONDS = 1;
constexpr float LASER_SECONDS = 2.5f;
constexpr float LASER_TICK_SECONDS = 0.2f;
constexpr float THUNDER_SECONDS = 0.3f;
// The step from one beam to two still raises the total: one beam deals 54 at power 5, and two deal
// 36 each, 72 together, at power 6.
constexpr int TWO_THUNDERS_POWER = 6;
constexpr Vector2 posThunder{0.3f, 0};
constexpr Vector2 FROST_SPREAD{0.2f, 0};

/// A slot in the bullet's list of mini-ship sprites, and one in its list of shapes.
struct Look {
    int img;
    int box;
};
constexpr Look BURST{0, 8};
constexpr Look SPRAY{1, 8};
constexpr Look SEEKER{3, 8};
constexpr Look FROST{4, 8};
constexpr Look WAVE{5, 11};

/// The x offsets of each step of mini ship 1's burst.
const ByBand<std::vector<float>> BURSTS{{
    {{0}},
    {{-0.1f, 0.1f}},
    {{0, -0.15f, 0.15f}},
    {{-0.1f, 0.1f}, {-0.2f, 0.2f}},
    {{0}, {-0.1f, 0.1f}, {-0.2f, 0.2f}},
}};

// Offsets from the mini ship's centre. Shots on the left have a negative x and a negative angle,
// so the spray fans outwards.
struct Spray {
    float x;
    float angle;
    float y = MUZZLE.y;
};
const ByBand<Spray> SPRAYS{{
    {{-0.12f, -5}, {0.12f, 5}},
    {{0, 0}, {-0.12f, -6}, {0.12f, 6}},
    {{-0.1f, 0}, {0.1f, 0}, {-0.15f, -6}, {0.15f, 6}},
    {{0, 0}, {-0.1f, -3}, {0.1f, 3}, {-0.15f, -6}, {0.15f, 6}},
    {{-0.1f, 0}, {0.1f, 0}, {-0.15f, -3.5f}, {0.15f, 3.5f}, {-0.15f, -7, 0}, {0.15f, 7, 0}},
}};

// The search runs when the rocket is launched, not when the volley begins, so each rocket gets a
// target that is current.
struct Rocket {
    SceneObject* (*search)(const SceneObject& from);
    float angle;
};
constexpr auto CENTRE = Targeting::getDirCenter;
constexpr auto LEFT = Targeting::getDirLeft;
constexpr auto RIGHT = Targeting::getDirRight;
const ByBand<Rocket> ROCKETS{{
    {{CENTRE, 0}},
    {{CENTRE, 0}, {LEFT, -15}},
    {{CENTRE, 0}, {LEFT, -15}, {RIGHT, 15}},
    {{CENTRE, 0}, {LEFT, -10}, {RIGHT, 10}, {CENTRE, 0}},
    {{CENTRE, 0}, {LEFT, -10}, {RIGHT, 10}, {LEFT, -5}, {RIGHT, 5}},
}};

void Play(std::string_view clip) {
    SoundManager::Instance().PlaySoundFx(clip);
}

void Shoot(Look look, Vector2 position, float angle, float damage, float speed,
           SceneObject* target = nullptr, int code = BulletController::PLAIN) {
    BulletController::Spawn(position, angle)
        .setBullMini(look.img, look.box, damage, speed, target, code);
}

}  // namespace

// Needs a type from 1 to 7 and levelPower already clamped to 0 to 10, since both index the tables.
// OnEnable calls it for each flight, which also undoes any change that the last flight made to
// shootDelay.
void MiniShipController::SetWeapon() {
    const auto level = static_cast<float>(levelPower);
    const std::array delays{0.8f - level / 30, 1.3f - level / 20, 2.5f - level / 20, 1.0f,
                            2 - level / 20,    2 - level / 20,    2 - level / 10};
    shootDelay = delays.at(typeMiniShip - 1);
    damage = DAMAGE_BY_TYPE[typeMiniShip - 1][levelPower];
    // Mini ship 2 shares the speeds of mini ship 1. Types 4 to 7 use the formula, which runs from
    // 15 at power 0 to 20 at power 10.
    speedFire = typeMiniShip <= 2   ? speedBulletMini1[levelPower]
                : typeMiniShip == 3 ? speedBulletMini3[levelPower]
                                    : 15 + level / 2;
    if (typeMiniShip == 4) {
        // From 0.2 at power 0 to 0.5 at power 10. FireLazeMini4 spaces its rays by the same width,
        // so that the beam hits where it is seen.
        widthLaser = 0.2f + 0.03f * level;
        bulletLaser->SetWidth(widthLaser);
    } else if (typeMiniShip == 5) {
        for (const Thunder& thunder : thunders) {
            thunder.bolt->m_LineRenderer->SetWidth(level / 20 + 0.3f);
        }
    } else if (typeMiniShip == 6) {
        // The frost shots keep their own clock, apart from the volleys that Fire sends off.
        Start(FireFrostMini6());
    }
}

void MiniShipController::Fire() {
    switch (typeMiniShip) {
        case 1:
            Start(FireMiniShip1());
            break;
        case 2:
            FireMiniShip2();
            break;
        case 3:
            Start(FireMiniShip3());
            break;
        case 4:
            Start(FireMiniShip4());
            break;
        case 5:
            Start(FireMiniShip5(0));
            // Both beams start in the same frame, each with its own side and target.
            if (HasTwoThunders()) {
                Start(FireMiniShip5(1));
            }
            break;
        case 6:
            Start(FireMiniShip6());
            break;
        default:
            Start(FireMiniShip7());
            break;
    }
}

Sequence MiniShipController::FireMiniShip1() {
    Play(ClipNames::SOUND_MINI_1_2);
    // Taken once, so that the whole burst leaves from one place even if the mini ship moves
    // between steps. At power 9 that is one shot, then a pair 0.1 to either side, then a pair 0.2
    // to either side.
    const Vector2 posFire = Object().Position() + MUZZLE;
    for (const std::vector<float>& step : BURSTS[Band()]) {
        for (const float x : step) {
            Shoot(BURST, posFire + Vector2{x, 0}, 0, damage, speedFire);
        }
        co_await Seconds(BURST_STEP_SECONDS);
    }
}

void MiniShipController::FireMiniShip2() {
    Play(ClipNames::SOUND_MINI_1_2);
    for (const Spray& shot : SPRAYS[Band()]) {
        Shoot(SPRAY, Object().Position() + Vector2{shot.x, shot.y}, shot.angle, damage, speedFire);
    }
}

Sequence MiniShipController::FireMiniShip3() {
    if (stateMini == State_Miniship::STATE1) {
        co_await Seconds(SHOT_GAP_SECONDS);
    }
    // The rocket's size grows from 0.65 at power 0 to about 0.82 at power 10.
    const float scale = static_cast<float>(levelPower) / 60 + 0.65f;
    for (const Rocket& rocket : ROCKETS[Band()]) {
        Play(ClipNames::SOUND_MINI_3);
        BulletController::Spawn(Object().Position() + MUZZLE, rocket.angle, "RocketMiniShip")
            .setBulletRocketMini(damage, speedFire, rocket.search(Object()), scale,
                                 BulletController::MINI_ROCKET, BulletController::USUAL_TURN_LIMIT);
        co_await Seconds(SHOT_GAP_SECONDS);
    }
}

Sequence MiniShipController::FireMiniShip4() {
    co_await Seconds(LASER_CHARGE_SECONDS);
    Play(ClipNames::SOUND_MINI_4);
    laserObj->SetActive(true);
    // The laser object has to be active first, because the damage sequence runs only while it is.
    Start(DmgFireMiniShip4());
    co_await Seconds(LASER_SECONDS);
    // From now on this flight's volleys are further apart: 5 seconds at power 0 and 4 at power 10.
    shootDelay = 5 - static_cast<float>(levelPower) / 10;
    laserObj->SetActive(false);
}

// Hits on the first pass and then every 0.2 seconds, which makes about a dozen hits in a beam of
// 2.5 seconds.
Sequence MiniShipController::DmgFireMiniShip4() {
    while (laserObj->IsActiveSelf()) {
        FireLazeMini4();
        co_await Seconds(LASER_TICK_SECONDS);
    }
}

// Casts one ray up the middle and one along each edge of the beam, at power 10 a quarter of a unit
// to either side. The three yield a single hit, so a target touched by several rays takes the
// damage once per tick.
void MiniShipController::FireLazeMini4() {
    const Vector2 position = Object().Position();
    const auto hit =
        Targeting::FirstRayHit({position + Vector2{0, 0.5f}, position + Vector2{-widthLaser / 2, 1},
                                position + Vector2{widthLaser / 2, 1}},
                               Object().Up(), Targeting::REACH);
    Targeting::CheckHitRaycast(hit, damage);
}

void MiniShipController::SetLevelLaze() {
    constexpr int RICHEST_LEVEL = 11;
    constexpr float ARC_REACH = 0.37f;
    // Mini ships without a laser have no laserObj, and for them the call does nothing.
    if (auto* laser = laserObj ? laserObj->GetInChildren<Lasko::LineBasedLaser>() : nullptr) {
        laser->ActiveSubList(RICHEST_LEVEL);
        laser->SetArcY(-ARC_REACH, ARC_REACH);
    }
}

bool MiniShipController::HasTwoThunders() const {
    return levelPower >= TWO_THUNDERS_POWER;
}

// Side 0 is left and side 1 right; a lone beam uses side 0 but searches the centre. The damage
// falls once, at the strike, and is cut to a whole number, so 8.5 at power 0 takes 8. With no
// target the bolt stays dark and no sound plays.
Sequence MiniShipController::FireMiniShip5(int side) {
    const auto search = !HasTwoThunders() ? CENTRE : side == 0 ? LEFT : RIGHT;
    Thunder& thunder = thunders[side];
    thunder.targetEnemy = search(Object());
    if (SceneObject* target = thunder.targetEnemy.Get()) {
        thunder.bolt->Object().SetActive(true);
        if (auto* enemy = target->Get<Enemy>()) {
            enemy->TakeDame(static_cast<int>(damage));
        } else if (auto* stone = target->Get<Stone>()) {
            stone->TakeDame(static_cast<int>(damage));
        }
        Play(ClipNames::SOUND_MINI_5);
    }
    co_await Seconds(THUNDER_SECONDS);
    StopThunder();
}

// Runs each frame because both ends of a beam move. Types without bolts pass straight through the
// loop.
void MiniShipController::DrawThunder() {
    for (int side = 0; side < std::ssize(thunders); ++side) {
        const Thunder& thunder = thunders[side];
        if (!thunder.bolt || !thunder.bolt->Object().IsActiveSelf()) {
            continue;
        }
        // The target can vanish while its beam still shows, and there is then no end point to draw
        // to. StopThunder puts out both beams, so nothing is left for the loop to do.
        if (!thunder.targetEnemy) {
            StopThunder();
            return;
        }
        const float outwards = !HasTwoThunders() ? 0 : side == 0 ? -1 : 1;
        thunder.bolt->Setup(Object().Position() + posThunder * outwards,
                            thunder.targetEnemy->Position());
    }
}

void MiniShipController::StopThunder() {
    for (const Thunder& thunder : thunders) {
        if (thunder.bolt) {
            // Without this the bolt would come back with the points of its last target, until
            // DrawThunder set new ones.
            thunder.bolt->m_LineRenderer->points.clear();
            thunder.bolt->Object().SetActive(false);
        }
    }
}

Sequence MiniShipController::FireMiniShip6() {
    constexpr int SHORT_VOLLEY = 3;
    constexpr int LONG_VOLLEY = 5;
    const int shots = stateMini <= State_Miniship::STATE2 ? SHORT_VOLLEY : LONG_VOLLEY;
    Vector2 posFire;
    for (int shot = 1; shot <= shots; ++shot) {
        // A volley of three starts at once, while a volley of five waits a tenth of a second
        // before its first shot too.
        if (shot > 1 || shots == LONG_VOLLEY) {
            co_await Seconds(SHOT_GAP_SECONDS);
        }
        // The fifth leaves from where the fourth did.
        posFire = shot == LONG_VOLLEY ? posFire : Object().Position();
        Play(ClipNames::SOUND_MINI_FLY);
        Shoot(SEEKER, posFire, 0, damage, speedFire, CENTRE(Object()));
    }
}

Sequence MiniShipController::FireFrostMini6() {
    // One shot or pair every 2 seconds at power 0, and every second at power 10.
    const float shotDelayFrost = 2 - 0.1f * static_cast<float>(levelPower);
    for (;;) {
        co_await Seconds(shotDelayFrost);
        // From power 7 the frost leaves in pairs, 0.2 to either side of the centre.
        if (stateMini < State_Miniship::STATE4) {
            FireFrost(Object().Position());
        } else {
            FireFrost(Object().Position() - FROST_SPREAD);
            FireFrost(Object().Position() + FROST_SPREAD);
        }
    }
}

// Uses the frost's own damage table, because the damage field belongs to the main volley. The
// speed runs from 16 at power 0 to 22 at power 10.
void MiniShipController::FireFrost(Vector2 posFire) const {
    const float speedFrost = 16 + 0.6f * static_cast<float>(levelPower);
    Play(ClipNames::SOUND_MINI_1_2);
    Shoot(FROST, posFire, 0, dmgFrostMini6[levelPower], speedFrost, nullptr,
          BulletController::BULLET_MINISHIP6);
}

Sequence MiniShipController::FireMiniShip7() {
    // One entry for each band; the top two fire the same number of waves.
    constexpr int SHOTS_BY_BAND[] = {2, 3, 4, 5, 5};
    Play(ClipNames::SOUND_MINI_7);
    for (int shot = 0; shot < SHOTS_BY_BAND[Band()]; ++shot) {
        co_await Seconds(SHOT_GAP_SECONDS);
        Shoot(WAVE, Object().Position(), 0, damage, speedFire, nullptr,
              BulletController::BULLET_MINISHIP7);
    }
}
