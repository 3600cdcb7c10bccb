/*
 * Stretches a drawn beam on each late frame to the first body that three parallel rays find, or
 * past the screen if they find none. OnLateFrame takes one of two branches, and both set
 * laserArcSegments before SetLaserArcVertices reads it to size the arc. SetLength places the line,
 * flares and sparks for both branches and for SetLaserState. NoticeHit runs beside this as a
 * sequence that raises the signal and then holds it back through waitingForTriggerTime.
 */
#include "player/weapons/line_based_laser.h"

#include <algorithm>
#include <cmath>

#include "engine/math/numbers.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "player/ship/player.h"
#include "player/weapons/targeting.h"
#include "player/weapons/weapon_rules.h"

namespace Lasko {
namespace {

constexpr int FIRST_SPARKLE_LEVEL = 3;
constexpr int SECOND_SPARKLE_LEVEL = 7;
constexpr int LAST_SPARKLE_LEVEL = 11;
constexpr float ARC_POINT_SPACING = 1.2f;

}  // namespace

// The arc code hands both limits to std::clamp, so maxYdown must not be greater than maxYup.
void LineBasedLaser::SetArcY(float maxYdown, float maxYup) {
    laserArcMaxYDown = maxYdown;
    laserArcMaxYUp = maxYup;
}

// Level 5 lights the first pair and hides the second; levels 7 to 11 light all four.
void LineBasedLaser::ActiveSubList(int level) {
    if (level > LAST_SPARKLE_LEVEL) {
        return;
    }
    for (std::size_t i = 0; i < sparkles.size(); ++i) {
        sparkles[i]->SetActive(level >= (i < 2 ? FIRST_SPARKLE_LEVEL : SECOND_SPARKLE_LEVEL));
    }
}

void LineBasedLaser::SetLaserState(bool enabledStatus) {
    laserActive = enabledStatus;
    laserLineRenderer->SetEnabled(enabledStatus);
    if (laserLineRendererArc) {
        laserLineRendererArc->SetEnabled(enabledStatus);
    }
    rootFlare->SetActive(enabledStatus);
    // Clears the tip flare and the sparks, which OnLateFrame no longer touches once the laser is
    // off. When switched on, the beam has no length until the next OnLateFrame measures it.
    SetLength(0, false);
}

void LineBasedLaser::OnEnable() {
    // Otherwise only the end of NoticeHit clears the flag, so a wait cut short would keep the
    // signal silent.
    waitingForTriggerTime = false;
}

void LineBasedLaser::OnLateFrame() {
    const Ref<Player> ship = Player::Instance();
    if (!laserActive || !ship) {
        return;
    }
    const Vector2 origin = Object().Position();
    const Vector2 edge{0.1f + 0.02f * static_cast<float>(ship->GetPower()), 0};
    const auto hit = ignoreCollisions
                         ? std::nullopt
                         : Targeting::FirstRayHit({origin, origin - edge, origin + edge},
                                                  Object().Right(), maxLaserRaycastDistance);
    if (!hit) {
        SetLaserToDefaultLength();
        return;
    }
    SetLaserEndToTargetLocation(*hit);
    if (!waitingForTriggerTime) {
        Start(NoticeHit(*hit));
    }
}

// The hit comes by value because a coroutine can outlive the caller's variable.
Sequence LineBasedLaser::NoticeHit(CastHit hit) {
    waitingForTriggerTime = true;
    OnLaserHitTriggered.Raise(hit);
    co_await Seconds(collisionTriggerInterval);
    waitingForTriggerTime = false;
}

void LineBasedLaser::SetLaserEndToTargetLocation(const CastHit& hit) {
    const bool laserShip = Player::Instance()->GetTypeShip() == Weapon::LASER_SHIP;
    const float distance = Distance(Object().Position(), hit.point);
    SetLength(laserShip ? distance : distance + 0.2f, true);
    // A hit 5.7 away gives 5 arc points, of which the last is moved onto the target at 5.7.
    laserArcSegments = TruncateToInt(distance);
    SetLaserArcVertices(distance, true);
    if (hitSparkParticleSystem) {
        hitSparkParticleSystem->Object().SetPosition(hit.point +
                                                     Vector2(0, laserShip ? 0.04f : 0.1f));
    }
}

void LineBasedLaser::SetLaserToDefaultLength() {
    laserArcSegments = startLaserSegmentLength;
    // Long enough to leave the tallest screen from its foot.
    constexpr float OFF_SCREEN = 17;
    SetLength(OFF_SCREEN, false);
    SetLaserArcVertices(0, false);
}

void LineBasedLaser::SetLength(float length, bool endsOnTarget) {
    laserLineRenderer->points = {{0, 0}, {length, 0}};
    const float width = laserLineRenderer->startWidth;
    const float shimmer = std::sin(Time::Now() * 47);
    laserLineRenderer->SetAlpha(0.9f + 0.1f * shimmer);
    rootFlare->SetLocalScale(width * (1 + 0.06f * shimmer));
    tipFlare->SetActive(endsOnTarget);
    tipFlare->SetLocalPosition({length, 0});
    tipFlare->SetLocalScale(width * (1 - 0.1f * shimmer));
    // Sparks are touched only on a change, so a beam that stays on its target doesn't restart them
    // each frame.
    if (!hitSparkParticleSystem || hitSparkParticleSystem->IsPlaying() == endsOnTarget) {
        return;
    }
    if (endsOnTarget) {
        hitSparkParticleSystem->Play();
    } else {
        hitSparkParticleSystem->Stop();
    }
}

void LineBasedLaser::SetLaserArcVertices(float distancePoint, bool useHitPoint) {
    if (!laserLineRendererArc) {
        return;
    }
    laserLineRendererArc->SetEnabled(useArc);
    std::vector<Vector2>& points = laserLineRendererArc->points;
    points.resize(laserArcSegments);
    // While time stands still the arc keeps its shape, and with fewer than two points there is no
    // segment to bend.
    if (!useArc || laserArcSegments < 2 || Time::Delta() <= 0) {
        return;
    }
    for (int i = 1; i < laserArcSegments; ++i) {
        const auto along = static_cast<float>(i);
        const float swing = std::sin(along + Time::Now() * jitter.Float(0.5f, 1.3f));
        points[i] = {ARC_POINT_SPACING * along,
                     std::clamp(swing, laserArcMaxYDown, laserArcMaxYUp)};
    }
    if (useHitPoint) {
        points.back() = {distancePoint, 0};
    }
}

}  // namespace Lasko
