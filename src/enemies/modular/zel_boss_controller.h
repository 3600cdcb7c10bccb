// The root of a modular boss, whose health is the sum of its modules'. It goes through up to three
// phases as they die, and chooses which shot its animator plays next.
//
// Shot 0 is a phase's main shot. The animator's states are named "P<phase>_S<shot>", with "_Pre"
// for a lead-in and "_Out" for a way out, and "P<phase>_JumpPre" and "P<phase>_Jump".
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "enemies/modular/zel_base_module.h"

class AudioSource;
class BossMinimove;
class ZelAnimEvent;
class ZelBossMove;
class ZelSpawner;

class ZelBossController final : public ZelBaseModule {
public:
    using Modules = std::vector<Ref<ZelBaseModule>>;

    struct PoolDefinition {
        std::string templateName;
        int preloadCount = 0;
    };

    static constexpr int MAX_PHASES = 3;
    /// The boss created last.
    static inline Ref<ZelBossController> instance;

    /// Multiplies its configured health at the start.
    float hpMult = 1.8f;
    Ref<Animator> anim;
    Ref<AudioSource> asIntro;
    Ref<AudioSource> asShotSwitch;
    Ref<AudioSource> asShotSwitchBack;

    Modules phase0Objs;
    Modules phase1Objs;
    Modules phase2Objs;
    /// For each phase: how many shots it has, and its chance of a jump after each move.
    std::vector<int> phaseShots{1, 1, 1};
    std::vector<float> jumpRate{0, 0, 0};
    /// The chance of leaving the main shot early.
    float switchShotChance = 0.25f;
    /// Restarts the main shot through its lead-in whenever no other is due.
    bool manualMainShot = false;
    /// From a module's death to the release of the shot that it held back.
    float enableShotDelay = 5;
    float dropItemLoopDelay = 10;
    std::vector<PoolDefinition> objsToPool;

    /// Thrown out at its death. Each carries a `Body`.
    std::vector<Ref<SceneObject>> deadExpPieces;
    float expForce = 4;
    Ref<ParticleEmitter> effectDeadExplosion;

    // Found under it at creation.
    Ref<ZelBossMove> mgBossMove;
    Ref<ZelAnimEvent> animEvent;

    float healthMult = 1;
    float bulletSpeedMult = 1;
    float animSpeedMult = 1;

    int currentPhase = 0;
    /// Shot cycles ended since the last switch or change of phase.
    int mainShotCount = 0;
    // Both set by its clips' events.
    bool isJumping = false;
    bool isUsingBeam = false;

    /// Empty while nothing plays.
    std::string currentClipName() const;

    // A value of 0 or less keeps the stored multiplier, except that bullets may stand still.
    void SetHPMult(float mult);
    void SetBulletSpeedMult(float spdMult);
    void SetAnimSpeedMult(float spdMult);
    void ApplyStatMult();
    void DistributeHealth();
    /// The reverse: works the shares out from the modules' own health.
    void DebugSetHealthShare();

    /// Counts a shot cycle and decides whether to switch. `idleRange` is the fewest and the most
    /// cycles between two switches.
    void EndShotCycle(std::array<int, 2> idleRange);
    /// A negative index draws one.
    void SwitchShotType(int typeIndex, std::string_view postFix);
    /// Each shot but the main one comes once before any repeats. `NO_INDEX` when there is none.
    int GetNextShotIndex();
    void HoldBackShot(int index);
    bool HasMainShot() const { return !phaseMainShots[currentPhase].empty(); }

    /// Ignored for a phase without modules.
    void ChangePhase(int toPhase);
    bool isAllPhaseChildrenDead() const;
    void KillCurrentPhase();
    void DisableJumping();
    void ReleaseAllAnimOverrides();
    void StopAllWeapons();
    void StopAllMovements();
    void DropItem();

    void OnChildDie(ZelBaseModule& child) override;
    void OnCreate() override;
    void OnFirstFrame() override;

protected:
    void ObjBossDes(bool disableOnly, float destroyDelay) override;

private:
    void EnlistModule(ZelBaseModule& module, int phase);
    void InitPhaseShotRandom();
    void FilterTmpDisabledShots();
    void RemoveShotsOf(ZelBaseModule& child, const std::string& playingClip);
    Sequence ReleaseShotLater(int index, int phase);
    Sequence DropLoop();
    void ScaleMovement();
    void ScatterPieces();

    std::array<Modules, MAX_PHASES> phaseObjects;
    // For each phase: the shots still to be had, the living modules that each depends on, and
    // those that carry the main shot.
    std::array<std::vector<int>, MAX_PHASES> listPhaseShots;
    std::array<std::map<int, Modules>, MAX_PHASES> listPhaseShotModules;
    std::array<Modules, MAX_PHASES> phaseMainShots;
    Modules jumpers;
    std::vector<Ref<ZelSpawner>> spawners;
    Ref<BossMinimove> miniMove;

    /// The bag that shots are drawn from.
    std::vector<int> phaseShotRandom;
    std::vector<int> tmpDisabledShots;
    std::string currentShotTypeName;
    int currentShotTypeIndex = 0;

    // The values before any change of animation speed; 0 until the first.
    float oriAnimSpeed = 0;
    float oriMoveDurMult = 0;
    float oriJumpDur = 0;
    float oriRotSpeed = 0;
    float oriNonLerp = 0;
};

/// "P1_S2_Out" for phase 1, shot 2 and "_Out".
std::string ShotStateName(int phase, int shot, std::string_view postFix = {});
/// "P1_Jump" for phase 1 and "Jump".
std::string PhaseStateName(int phase, std::string_view state);
