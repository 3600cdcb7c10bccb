// A gun: it fires a list of patterns in turn, with a pause after each.
#pragma once

#include <vector>

#include "enemies/patterns/vorn_util.h"
#include "engine/scene/component.h"

class VornBaseShot;

class VornShotCtrl final : public Component {
public:
    struct ShotInfo {
        /// May be absent, for a plain pause.
        Ref<VornBaseShot> _ShotObj;
        float _AfterDelay = 0;
    };

    std::vector<ShotInfo> _ShotList;
    VornUtil::AXIS _AxisMove = VornUtil::AXIS::X_AND_Y;
    /// Starts by itself, that long after its first frame.
    bool _StartOnAwake = true;
    float _StartOnAwakeDelay = 1;
    bool _Loop = true;
    /// Each entry once a cycle, in random order.
    bool _AtRandom = false;
    /// Also waits for the path movement of its own object.
    bool checkMove = false;
    /// A boss's gun drops bonuses in some modes.
    bool isBoss = false;
    /// Multiplies every pause.
    float shotDelayMult = 1;

    void StartShotRoutine();
    /// Bullets in flight go on.
    void StopShotRoutine();
    bool IsShooting() const { return _Shooting; }
    /// Copies the other's start, looping and first pause.
    void SetShoot(const VornShotCtrl& other);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override { _Shooting = false; }

private:
    Sequence StartLater();
    Sequence ShotRoutine();
    bool IsSetUp() const;
    void Fire(VornBaseShot& shot);

    bool _Shooting = false;
};
