// The small ships that a boss's spawner launches: fighters, and healers that mend the boss's
// weakest module until they are shot down.
#pragma once

#include "enemies/basic/enemy.h"
#include "engine/math/rect.h"

class ParticleEmitter;
class VornBaseShot;
class ZelBaseModule;
class ZelBossController;
class ZelSpawner;

class ZelEnemy : public Enemy {
public:
    Ref<ZelSpawner> parentSpawner;

    void Des() override;
};

class ZelHealer final : public ZelEnemy {
public:
    Ref<ZelBossController> targetShip;
    /// Its x axis is turned toward the patient.
    Ref<SceneObject> healingToolContainer;
    /// A stream that flies ten units a second along the container's x axis.
    Ref<ParticleEmitter> healingTool;
    /// The share of the patient's maximum restored in a second.
    float healingRate = 0.01f;
    /// Seconds between choices of patient.
    float acTarcDelay = 2;

    /// The living module with the least of its health left; null when there is none.
    ZelBaseModule* AcquireTarget() const;

    void OnEnable() override;
    void OnFrame() override;

private:
    void Heal(ZelBaseModule& module);
    void StartHealing();
    void StopHealing();

    Ref<ZelBaseModule> targetModule;
    float curAcTarcdelay = -1;
};

/// Darts from one random spot to the next, and fires from each.
class EscortFlight final : public Component {
public:
    /// Where it keeps to, in the world.
    Rect area;
    float legSeconds = 1.4f;
    float restSeconds = 1.2f;
    /// May be absent.
    Ref<VornBaseShot> shot;

    void OnEnable() override { Start(Patrol()); }

private:
    Sequence Patrol();
};
