// Draws a beam along its object's right direction, up to the first body in the way, with an arc
// crackling round it and sparks where it ends. It deals no damage: the weapon's own rays do.
#pragma once

#include <array>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

class LineRenderer;
class ParticleEmitter;

namespace Lasko {

class LineBasedLaser final : public Component {
public:
    /// Adds a beam that points along `angle`, where 0 is up. `parent` must be switched off.
    static LineBasedLaser& Build(SceneObject& parent, std::string_view name, Vector2 position,
                                 float angle, std::string_view sprite, Color glow);

    Ref<LineRenderer> laserLineRenderer;
    /// Optional.
    Ref<LineRenderer> laserLineRendererArc;
    /// Optional.
    Ref<ParticleEmitter> hitSparkParticleSystem;
    /// The flares over the beam's two ends, one unit wide for a beam of width 1.
    Ref<SceneObject> rootFlare;
    Ref<SceneObject> tipFlare;
    /// Two pairs of sparkles, which higher levels add.
    std::array<Ref<SceneObject>, 4> sparkles;

    bool laserActive = true;
    bool useArc = true;
    bool ignoreCollisions = false;
    float maxLaserRaycastDistance = 13;
    float collisionTriggerInterval = 0.25f;
    /// At most once in each `collisionTriggerInterval`.
    Signal<const CastHit&> OnLaserHitTriggered;

    /// The band, across the beam, that the arc stays in.
    void SetArcY(float maxYdown, float maxYup);
    /// Shows the sparkles of a bullet level; 12 and above leave them as they are.
    void ActiveSubList(int level);
    void SetLaserState(bool enabledStatus);

    void OnEnable() override;
    /// Late, so that the beam ends where this step has left the ship and its targets.
    void OnLateFrame() override;

private:
    static constexpr int startLaserSegmentLength = 13;

    void SetLaserEndToTargetLocation(const CastHit& hit);
    void SetLaserToDefaultLength();
    void SetLaserArcVertices(float distancePoint, bool useHitPoint);
    void SetLength(float length, bool endsOnTarget);
    Sequence NoticeHit(CastHit hit);

    int laserArcSegments = startLaserSegmentLength;
    float laserArcMaxYDown = -0.15f;
    float laserArcMaxYUp = 0.15f;
    bool waitingForTriggerTime = false;
    RandomSource jitter;
};

}  // namespace Lasko
