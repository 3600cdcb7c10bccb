/*
 * Runs a boss with one pool of health from its animation events, and keeps its hit shapes over its
 * moving parts. The end of a shot state decides what plays next, and a change of phase goes before
 * another attack. Beam events pause and resume the object's tweens.
 */
#include "enemies/bosses/plain_boss.h"

#include <cmath>

#include "enemies/modular/zel_boss_controller.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float WRECK_SECONDS = 4;

}  // namespace

void PlainBoss::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "OnShotTypeEnd") {
        EndShot();
    } else if (event.name == "OnUseBeam" && event.number > 0) {
        Tween::PauseAll(Object());
    } else if (event.name == "OnUseBeam") {
        Tween::ResumeAll(Object());
    }
}

int PlainBoss::DuePhase() const {
    int due = 0;
    // Later phases win: at 20% health, limits of 0.6 and 0.3 both hold and phase 2 is due. Phase 0
    // is the fallback.
    for (int index = 1; index < std::ssize(phases); ++index) {
        const Phase& phase = phases[index];
        const bool isCalledFor =
            phase.parameter.empty() || mAnimatior->GetInt(phase.parameter) == phase.value;
        if (isCalledFor && hp <= phase.below * maxHp) {
            due = index;
        }
    }
    return due;
}

void PlainBoss::EndShot() {
    if (const int due = DuePhase(); due != currentPhase) {
        currentPhase = due;
        lastAttack = 0;
        mAnimatior->Play(PhaseStateName(due, "Enter"));
        return;
    }
    const int attackCount = phases[currentPhase].attackCount;
    if (attackCount > 0 && mAnimatior->IsIn(ShotStateName(currentPhase, 0))) {
        // Runs from 1 to the count and round again: 1, 2, 3, 1 for three attacks. State 0 is the
        // main shot.
        lastAttack = lastAttack % attackCount + 1;
        mAnimatior->Play(ShotStateName(currentPhase, lastAttack));
    }
}

void PlainBoss::ObjBossDes(bool disableOnly, float destroyDelay) {
    // Cut loose first, so that the wreck does not go with the boss.
    wreck->SetParent(nullptr);
    wreck->SetActive(true);
    wreck->DestroyAfter(WRECK_SECONDS);
    Enemy::ObjBossDes(disableOnly, destroyDelay);
}

void BossHitShape::OnFrame() {
    const SceneObject& part = pattern->Object();
    collider->SetEnabled(part.IsActiveInHierarchy());
    const Shape& source = pattern->shape;
    Shape& shape = collider->shape;
    const auto place = [&](Vector2 point) { return Object().ToLocal(part.ToWorld(point)); };
    if (source.kind == Shape::Kind::Circle) {
        shape = Shape::Circle(source.radius * std::abs(part.WorldScale().y), place(source.offset));
        return;
    }
    const Vector2 half = source.size / 2.0f;
    const Vector2 across{half.x, -half.y};
    shape.kind = Shape::Kind::Polygon;
    // The corners already include the source's offset, so a second one would shift the shape
    // twice. They run counter-clockwise in the part's space from the lower left.
    shape.offset = {0, 0};
    shape.corners = {place(source.offset - half), place(source.offset + across),
                     place(source.offset + half), place(source.offset - across)};
}
