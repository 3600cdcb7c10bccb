/*
 * Moves the ship toward a point, holds it in a web and applies debuffs on touch. A web does not
 * move the ship itself: it switches its puller and strands on when the ship enters, and off when
 * time runs out or the ship gets too far away. Webs share one static reference to the web that is
 * pulling.
 */
#include "enemies/traps/traps.h"

#include <algorithm>

#include "battle/flow/game_manager.h"
#include "enemies/movement/ship_pursuit.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/time.h"
#include "kit/layers.h"
#include "player/ship/player_controller.h"

void ZelPullPlayer::OnFrame() {
    SceneObject* ship = ShipPursuit::Ship();
    if (!ship) {
        return;
    }
    const Vector2 way = Object().Position() - ship->Position();
    // The cap is applied last, so it wins over minSpeed. A web's default force of 30 is thus held
    // to the puller's default cap of 12.
    const float spd = std::min(std::max(SpeedAt(Length(way)), minSpeed), maxSpeed);
    ship->Translate(Normalized(way) * (spd * Time::Delta()));
}

float ZelPullPlayer::SpeedAt(float distance) const {
    // At distance 0 this would divide by zero, so the plain speed is used instead.
    if (pullType == PullType::additive && distance != 0) {
        return speed * standardDistance / distance;
    }
    if (pullType == PullType::elastic && standardDistance != 0) {
        return speed * distance / standardDistance;
    }
    return speed;
}

void ZelSpiderWeb::OnCreate() {
    // Taken once, before Live shrinks the web; read on a later enable, it could be the tiny scale
    // of the last life.
    fullScale = Object().LocalScale();
}

void ZelSpiderWeb::OnEnable() {
    puller->speed = pullForce;
    StopPulling();
    Start(Live());
}

void ZelSpiderWeb::OnDisable() {
    scaling.Kill();
    // Frees the shared place, or no other web could catch the ship by touch.
    if (IsPulling()) {
        pullingWeb = nullptr;
    }
}

Sequence ZelSpiderWeb::Live() {
    Object().SetLocalScale(fullScale * 0.1f);
    scaling = Tween::Scale(Object(), fullScale, 0.5f).SetEase(Ease::InElastic);
    co_await Seconds(lifeTime);
    scaling = Tween::Scale(Object(), fullScale * 0.001f, 0.3f);
}

void ZelSpiderWeb::OnOverlapEnter(Collider& other) {
    // A touch while another web pulls is ignored, not queued. A direct call of StartPulling takes
    // over from that web instead.
    if (!pullingWeb && GameManager::state == GameManager::State::Playing &&
        &other.Object() == ShipPursuit::Ship()) {
        StartPulling();
    }
}

void ZelSpiderWeb::StartPulling() {
    if (pullingWeb) {
        pullingWeb->StopPulling();
    }
    pullingWeb = this;
    curDur = stickDuration;
    puller->SetEnabled(true);
    if (objLink) {
        objLink->SetActive(true);
    }
}

void ZelSpiderWeb::StopPulling() {
    if (IsPulling()) {
        pullingWeb = nullptr;
    }
    puller->SetEnabled(false);
    if (objLink) {
        objLink->SetActive(false);
    }
}

void ZelSpiderWeb::OnFrame() {
    if (!IsPulling()) {
        return;
    }
    curDur -= Time::Delta();
    const SceneObject* ship = ShipPursuit::Ship();
    const bool tornFree = ship && breakDistance > 0 &&
                          Distance(ship->Position(), Object().Position()) > breakDistance;
    if (curDur <= 0 || tornFree) {
        StopPulling();
    }
}

void ZelSpiderWebLink::OnFrame() {
    if (const SceneObject* ship = ShipPursuit::Ship()) {
        for (const Ref<LineRenderer>& strand : lrs) {
            strand->points = {strand->Object().Position(), ship->Position()};
        }
    }
}

void ZelSetPlayerDebuff::OnOverlapEnter(Collider& other) {
    const Ref<PlayerController> ship = PlayerController::Instance();
    if (ship && other.HasTag(Tag::PLAYER)) {
        ship->ApplyDebuff(debuffType, duration);
    }
}
