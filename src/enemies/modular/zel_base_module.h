// One damageable part of a modular boss. It passes each change of its health to its parent, and
// when it dies it stays where it is as a wreck, tells its parent and may take the boss with it.
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "enemies/basic/enemy.h"
#include "engine/motion/tween.h"

class ParticleEmitter;
class ZelAttachTransform;
class ZelBossController;
class ZelTweener;

class ZelBaseModule : public Enemy {
public:
    static constexpr Color COLOR_FLASH_OFF = Color::WHITE.WithAlpha(0);
    static constexpr int NO_INDEX = -1;

    /// Those that share one health share with it; for the tuning panel.
    std::vector<Ref<ZelBaseModule>> pairedModules;
    /// Its part of the boss's health; with none it keeps its own.
    float parentHealthShare = 0;
    bool isDead = false;
    /// When false, death switches its whole object off.
    bool onlyDisableOnDead = true;
    /// Its death kills its parent.
    bool isCritical = false;
    /// Multiplies damage, not healing.
    float dmgRecvMult = 1;

    Ref<ZelBaseModule> parentModule;
    std::vector<Ref<ZelBaseModule>> childModules;
    Ref<ZelBossController> parentBossController;

    Ref<SpriteRenderer> hitFlash;
    Ref<SpriteRenderer> hitFlash2;
    /// Its object's own when absent.
    Ref<Collider> hitBox;
    /// Played whenever it is switched on.
    std::vector<Ref<ZelTweener>> awakeTweens;

    // What its death does to the boss's looks.
    Ref<SceneObject> objDisabled;
    /// The boss's own when empty.
    std::string templateBurning;
    Ref<ParticleEmitter> effectBurning;
    Ref<SceneObject> placeholderBurning;
    Ref<SceneObject> weapon;
    /// For each phase, the follower that takes over its motion.
    std::vector<Ref<ZelAttachTransform>> phaseDisableAnimOverride;
    std::vector<Ref<Component>> disableOnDes;
    std::vector<Ref<SceneObject>> deactivateOnDes;
    std::vector<Ref<SceneObject>> activateOnDes;
    std::string playAnimOnDes;

    // What its death does to the boss's attacks.
    /// The boss jumps only while one of these lives.
    bool isJumper = false;
    /// The shots of its phase that end with the last module to list them.
    std::vector<int> disableShotsOnDes;
    /// A shot held back from when it is switched on, and one released some time after its death.
    int disableShotOnEnable = NO_INDEX;
    int enableShotOnDes = NO_INDEX;
    /// Breaks off a shot that its death removes.
    bool autoDesAnim = false;
    /// The phase whose main shot it carries.
    int phaseMainShot = NO_INDEX;

    void Init();
    void FlashOnHit();
    void DisableModule(bool nonRemote);
    void DesChildren();
    void ReleaseAnimOverride();
    virtual void OnChildDie(ZelBaseModule& /*child*/) {}
    /// Whatever its armour.
    virtual void Kill();

    void OnEnable() override;
    void OnFirstFrame() override;

protected:
    float OnHpChanged(float delta) override;
    void BossDes() override;
    /// Shows the error on the developer's overlay, if there is one, and stops time for a look.
    void ShowOnOverlay(std::string_view step, const std::exception& error) const;

private:
    void BecomeWreck(bool nonRemote);
    void BlowUp();
    void SwitchDependants();

    Tween twnFlash;
    Tween twnFlash2;
    Ref<ZelAttachTransform> currentAnimOverride;
};
