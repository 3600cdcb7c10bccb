// Flies the ship after the player's finger and fires its guns. It owns the weapon state that the
// rest of the battle reads, and the debuffs that get in the way of both jobs. Each ship's weapon
// has a file of its own in player/weapons/.
#pragma once

#include <array>
#include <cstdint>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "player/ship/player_debuff.h"

class AudioSource;
class ParticleEmitter;
class Player;

class PlayerController final : public Component {
public:
    /// The percentage by which a target weakens a piercing bullet.
    static constexpr float DECREASE_DAMAGE_AFTER_HIT_ENEMY = 30;
    static constexpr float MAX_MOVE_X = 3.6f;
    static constexpr float MAX_MOVE_Y = 6.4f;

    /// Absent outside a battle.
    static Ref<PlayerController> Instance() { return mInstance; }

    // Set by the rig.
    Ref<Player> player;
    Ref<AudioSource> mAudioSource;
    /// Ship 5's side guns.
    Ref<SceneObject> posFireLeft;
    Ref<SceneObject> posFireRight;
    /// Ship 9's shield.
    Ref<Collider> sheildCollider;
    Ref<ParticleEmitter> preparceShieldEffect;
    Ref<SceneObject> fxBeFrozen;

    /// The weapon type: the ship's number less one.
    int typeBull = 0;
    /// 0 to 13.
    int levelBull = 0;
    /// The level that a change of ship restores, where the new ship's cap allows.
    int levelBulletSave = 0;
    bool super = false;
    float dmgSuperWing = 1;
    /// The fewest seconds between two ship drops.
    float minDropBonusDuration = 20;
    /// The gun is frozen.
    bool isFrozen = false;
    /// Ship 9's shield-bomb cycle runs; clearing this ends it at its next step.
    bool isFireSheildStart = false;

    /// What enemies aim at.
    SceneObject& TransformPref() const { return Object(); }

    /// Raises the bullet level up to the ship's cap, and never lowers it.
    void LevelBullUp(int up);
    /// Switches to another weapon type. `Player::ChangePlayer` shows the ship.
    void UpdateLevelBull(int type);
    void DownBull(int level);
    /// Starts a super period, or starts the running one again.
    void StartSuper();

    /// Fires when the weapon's interval has passed.
    void Shoot();
    void Fire(bool superVolley);
    /// One fragment of ship 10's shell.
    void FireSubBull10(Vector2 posFire, float rot, SceneObject* dir);
    void CancelPrepareSheild();

    /// Moves by a world offset, within the play area.
    void Move(Vector2 direction);
    /// Glides there, in touch mode only.
    void MoveTo(Vector2 newPos);
    /// Lets go of the pointer that the ship follows in touch mode.
    void SetDefaut() { checkPoint = false; }
    bool CheckTouch() const { return checkTouch; }

    // The item window: slow motion with the bomb and shield buttons, while the finger is up.
    bool IsCanShowItem() const;
    bool IsCanShowInGameItem() const { return IsCanShowItem(); }
    void ShowItem();
    void ShowItem2();
    void HiddenItem();

    void ApplyDebuff(PlayerDebuff type, float duration);
    void RemoveDebuff(PlayerDebuff type);
    void ShowScreenEffect(ScreenEffect type);
    /// Starts the thaw of a frozen gun.
    void StartCooldownFrozen();
    void BreakFrozen();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    /// How long ship 7's side guns may fire each time their clock wraps.
    static constexpr float SIDE_GUN_WINDOW_SECONDS = 0.07f;

    struct Debuff {
        bool status = false;
        float duration = 0;
        Ref<ParticleEmitter> effect;
    };

    static inline Ref<PlayerController> mInstance;

    void AdvanceShipPhase();
    void FollowSpecialMission();
    void StartTutorial();
    void AdvanceSuper(float seconds);
    void EndSuper();
    void FadeSuper();
    void FadeSuper2();
    float FireInterval() const;
    void PlayShotSound();
    /// The super wing's factor for the top row of a table, however that level was reached.
    float WingFactorAt(int level) const;
    float WingFactorInSuper() const { return super ? dmgSuperWing : 1; }

    bool TakesInput() const;
    void TouchMove();
    void CheckShowItem();
    void Drag();
    void HandlePress();
    void HandleRelease();
    void PlaceUnderPointer();
    void OfferItemsAtStart();
    void OpenItemWindow();
    void CountDownItemButtons(float seconds);
    void CountDownSlowMotion(float seconds);

    void CountDownDebuffs(float seconds);
    Sequence Thaw();

    // Ships 1 to 4.
    void FireRed(int level);
    void FireGreen(int level);
    void FireYellow(int level);
    void FireBull4(int level);
    void FireAim(Vector2 posFire, float rot, SceneObject* dir);
    // Ship 5.
    void FireLaze(int level);
    void FireTwoSubBullet5(Vector2 posFireMiniL, Vector2 posFireMiniR, int level);
    void FireSubBull5Skill(Vector2 posFire, float speed, float rot, int level);
    // Ship 6.
    void FireBull6(int level);
    void FireBull6(Vector2 posFire, float dmg, float speed, int img, int box, int type);
    // Ship 7.
    void AdvanceSideGunClock(float seconds);
    void FireBull7(int level);
    Sequence Shooting7(Vector2 posFire, float dmg, float speed, float timedelay);
    void FireAimBull7(Vector2 posFire, float damage, float rot, SceneObject* dir);
    void FireSubBull7Skill(Vector2 posFire, float damage, float speed);
    // Ship 8.
    void FireBull8(int level);
    void FireSub8(int level);
    // Ship 9.
    void FireBull9(int level);
    void FireBull9Main(Vector2 posFire, int level);
    void FireSubAimBull9(Vector2 posFire);
    void FireAimBull9(Vector2 posFire, float damage, float rot, SceneObject* dir);
    void FireSubBullet9(Vector2 posFire, int level);
    void FireBull9Rotate(Vector2 posFire, float rot, float dmg, float speed);
    void FireSheildBomb();
    Sequence IFireSheildBomb();
    void ThrowShieldBomb();
    void DropShieldBomb();
    void PreparceShieldEffect();
    // Ship 10.
    void FireBull10(int level);
    void FireLazeBull10(bool sp);

    bool isTutorial = false;
    /// The weapon type that a special mission last put on show.
    int currentTypeBullet = 0;

    float timesuper = 0;
    float timeEndSuper = 8;
    /// Never cleared: only a battle's first super period blinks.
    bool checkFade = false;
    int timeFade = 0;

    float shootDelay = 0.12f;
    // Seconds since the main gun and each secondary gun last fired.
    float sec = 0;
    float secCD = -SIDE_GUN_WINDOW_SECONDS;
    float secSubBulet5 = 0;
    float secSubAimBulet9 = 0;
    float secSubBulet9 = 0;
    /// Ship 8's side guns are resting.
    bool checkFire = false;
    SequenceHandle shieldBombCycle;
    float timeplaySound = 0.3f;

    /// Touch mode: the ship follows the pointer.
    bool checkPoint = false;
    /// The finger is down.
    bool checkTouch = false;
    /// The finger came down on a button, so until it lifts it is not steering.
    bool pressOnControl = false;
    Vector2 lastPointer;
    /// The last step in which a drag read the pointer.
    std::int64_t lastDragFrame = -1;
    /// Runs down at 20 a game second; slow motion ends at 0.
    float secSlow = 5;
    /// Until the item buttons go after a press; 0 when idle.
    float timeHideItem = 0;

    std::array<Debuff, 3> debuffs;
    std::array<Ref<SceneObject>, 3> screenEffects;
    SequenceHandle thaw;
};
