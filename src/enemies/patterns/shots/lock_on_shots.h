// Patterns that point their centre at a target before they fire. Without a target they fire
// nothing.
#pragma once

#include "enemies/patterns/shots/fan_shots.h"
#include "enemies/patterns/shots/paint_shot.h"
#include "enemies/patterns/shots/ring_shots.h"
#include "enemies/patterns/shots/stream_shots.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"

struct VornLockOn : VornTarget {
    /// Keeps aiming while the volley lasts, so that later bullets follow the target.
    bool _Aiming = false;
    /// Also turns the pattern's object, and any barrel on it, toward the target.
    bool syncWeaponAim = false;
};

template <class Shape>
class VornLockOnShot final : public Shape, public VornLockOn {
public:
    void Shot() override {
        if (this->IsShooting()) {
            return;
        }
        if (!AimTarget()) {
            Log::Warn("Cannot shot because TargetTransform is not set.");
            return;
        }
        Shape::Shot();
    }

    void OnFrame() override {
        if (_Aiming && this->IsShooting()) {
            AimTarget();
        }
    }

private:
    bool AimTarget() {
        const SceneObject* target = FindTarget();
        if (!target) {
            return false;
        }
        const float angle =
            VornUtil::GetAngleFromTwoPosition(&this->Object(), target, this->Axis());
        this->AimAt(angle);
        if (syncWeaponAim) {
            this->Object().SetAngle(angle);
        }
        return true;
    }
};

using VornLinearLockOnShot = VornLockOnShot<VornLinearShot>;
using VornRandomLockOnShot = VornLockOnShot<VornRandomShot>;
using VornNwayLockOnShot = VornLockOnShot<VornNwayShot>;
using VornSpreadNwayLockOnShot = VornLockOnShot<VornSpreadNwayShot>;
using VornSinWaveBulletNwayLockOnShot = VornLockOnShot<VornSinWaveBulletNwayShot>;
using VornWavingNwayLockOnShot = VornLockOnShot<VornWavingNwayShot>;
using VornOverTakeNwayLockOnShot = VornLockOnShot<VornOverTakeNwayShot>;
using VornHoleCircleLockOnShot = VornLockOnShot<VornHoleCircleShot>;
using VornPaintLockOnShot = VornLockOnShot<VornPaintShot>;
