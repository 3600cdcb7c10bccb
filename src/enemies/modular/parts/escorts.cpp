/*
 * Runs the escorts' behaviour: reporting their loss to the spawner, mending a boss's modules, and
 * flying between random points. A healer picks a patient at intervals but checks it every frame,
 * so healing stops as soon as the patient is dead or full. Flight is a separate component, so it
 * works the same for fighters and healers.
 */
#include "enemies/modular/parts/escorts.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/game_manager.h"
#include "enemies/modular/parts/zel_spawner.h"
#include "enemies/modular/zel_boss_controller.h"
#include "enemies/patterns/vorn_base_shot.h"
#include "enemies/patterns/vorn_util.h"
#include "engine/math/random.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/time.h"

namespace {

// The inverse of the stream's ten units a second: a patient 3 units away needs particles that live
// 0.3 seconds.
constexpr float STREAM_SECONDS_PER_UNIT = 0.1f;
/// A new look is an allocation, so the stream's reach is only corrected when it is this far out.
constexpr float STREAM_TOLERANCE_SECONDS = 0.01f;

bool IsAlive(const Ref<ZelBaseModule>& module) {
    return module && !module->isDead && module->health() > 0;
}

}  // namespace

void ZelEnemy::Des() {
    Enemy::Des();
    // The link is cleared before the call, so a loss is reported once and a reused ship keeps no
    // old spawner.
    if (const Ref<ZelSpawner> spawner = std::exchange(parentSpawner, nullptr)) {
        spawner->OnShipLost(*this);
    }
}

void ZelHealer::OnEnable() {
    ZelEnemy::OnEnable();
    targetModule = nullptr;
    // Not above 0, so the first frame chooses a patient without waiting.
    curAcTarcdelay = -1;
}

ZelBaseModule* ZelHealer::AcquireTarget() const {
    if (!targetShip || GameManager::state != GameManager::State::Playing) {
        return nullptr;
    }
    ZelBaseModule* weakest = nullptr;
    for (const Ref<ZelBaseModule>& module : targetShip->childModules) {
        // Compares shares, not points: 30 of 100 is chosen before 20 of 40. On a tie the earlier
        // module stays.
        if (IsAlive(module) &&
            (!weakest || module->hp / module->maxHp < weakest->hp / weakest->maxHp)) {
            weakest = module.Get();
        }
    }
    return weakest;
}

void ZelHealer::OnFrame() {
    ZelEnemy::OnFrame();
    if (curAcTarcdelay > 0) {
        curAcTarcdelay -= Time::Delta();
    } else {
        curAcTarcdelay = acTarcDelay;
        targetModule = AcquireTarget();
    }
    if (IsAlive(targetModule) && targetModule->health() < targetModule->maxHp) {
        Heal(*targetModule);
    } else {
        StopHealing();
    }
}

void ZelHealer::Heal(ZelBaseModule& module) {
    // At the default rate a module with a maximum of 500 regains 5 a second; the next line caps it
    // at the maximum.
    const float mended = module.maxHp * healingRate * Time::Delta();
    module.SetHealth(std::min(module.health() + mended, module.maxHp));
    StartHealing();

    const Vector2 patient = module.Object().Position();
    VornTransformExtention::LookAt2D(*healingToolContainer, patient);
    const float life =
        Distance(healingToolContainer->Position(), patient) * STREAM_SECONDS_PER_UNIT;
    // The tolerance of 0.01 seconds equals 0.1 units of distance. A zero life, when the tool is on
    // top of the patient, is never applied.
    if (life > 0 && std::abs(life - healingTool->Look().life.max) > STREAM_TOLERANCE_SECONDS) {
        auto look = std::make_shared<ParticleLook>(healingTool->Look());
        look->life = life;
        healingTool->SetLook(std::move(look));
    }
}

void ZelHealer::StartHealing() {
    if (!healingTool->IsPlaying()) {
        healingTool->Play();
    }
}

void ZelHealer::StopHealing() {
    if (healingTool->IsPlaying()) {
        healingTool->Stop();
    }
}

Sequence EscortFlight::Patrol() {
    while (true) {
        const float x = Random::Float(area.min.x, area.max.x);
        const float y = Random::Float(area.min.y, area.max.y);
        Tween::Move(Object(), {x, y}, legSeconds).SetEase(Ease::InOutSine);
        // Waits exactly as long as the move takes, so it fires on arrival. With the defaults a
        // round lasts 1.4 + 1.2 = 2.6 seconds.
        co_await Seconds(legSeconds);
        if (shot && GameManager::state == GameManager::State::Playing) {
            shot->Shot();
        }
        co_await Seconds(restSeconds);
    }
}
