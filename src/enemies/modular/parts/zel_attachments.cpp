/*
 * Ties objects and effects to a component's life cycle. Existence links and effect starters act on
 * enable, disable or destroy, the follower runs in the late frame, and the mirror works only when
 * Refresh is called. Most guard against an absent reference by doing nothing.
 */
#include "enemies/modular/parts/zel_attachments.h"

#include "engine/math/numbers.h"
#include "engine/motion/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/time.h"

namespace {

float ShareThisFrame(float speed) {
    // A speed of 6 at 0.02 seconds a frame closes 0.12 of the gap; 0 gives 1, the whole gap at
    // once.
    return speed == 0 ? 1 : Time::Delta() * speed;
}

}  // namespace

void ZelAttachExistance::OnEnable() {
    if (enable && target) {
        target->SetActive(true);
    }
}

void ZelAttachExistance::OnDisable() {
    if (disable && target) {
        target->SetActive(false);
    }
}

void ZelAttachExistance::OnDestroy() {
    if (destroy && target) {
        target->Destroy();
    }
}

void ZelAttachTransform::OnLateFrame() {
    if (!target) {
        return;
    }
    // Falls back to its own object once and keeps it.
    if (!attacher) {
        attacher = Object();
    }
    if (position) {
        SyncPos(lerpSpeedPos);
    }
    if (rotation) {
        SyncRot(lerpSpeedRot);
    }
    if (scale) {
        SyncScale(lerpSpeedScale);
    }
}

void ZelAttachTransform::SyncPos(float speed) {
    // The offset is added in world axes, so it does not turn with the target.
    const Vector2 goal = target->Position() + offsetPos;
    attacher->SetPosition(Lerp(attacher->Position(), goal, ShareThisFrame(speed)));
}

void ZelAttachTransform::SyncRot(float speed) {
    attacher->SetAngle(LerpAngle(attacher->Angle(), target->Angle(), ShareThisFrame(speed)));
}

void ZelAttachTransform::SyncScale(float speed) {
    attacher->SetLocalScale(
        Lerp(attacher->LocalScale(), target->LocalScale(), ShareThisFrame(speed)));
}

void ZelAttachWingInvert::Refresh() {
    constexpr Vector2 MIRROR{-1, 1};
    // Flips x only: a local position of (2, 1) becomes (-2, 1). The target must be set.
    target->SetLocalPosition(Object().LocalPosition() * MIRROR);
    target->SetLocalAngle(-Object().Angle());
    target->SetLocalScale(Object().LocalScale() * MIRROR);
}

void ZelAutoClearTrail::OnEnable() {
    if (tr) {
        tr->Clear();
    }
}

void ZelAutoPlayParticle::OnEnable() {
    if (ps) {
        ps->Play();
    }
}

void ZelAutoPlayParticle::OnDisable() {
    if (ps) {
        ps->Stop();
    }
}

void StartAnimBoss::OnEnable() {
    if (mAnimatior) {
        mAnimatior->SetInt("state", 1);
        // Sets the speed too, so an animator held at 0 starts moving.
        mAnimatior->speed = 1;
    }
}
