// The ship's body: which model it shows, its lives and shields, what a hit does to it, and its
// death and revival. `PlayerController`, on the same object, flies it and fires its guns.
#pragma once

#include <array>
#include <string_view>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class LineRenderer;
class PlayerController;
class Ship10Controller;

class Player final : public Component {
public:
    /// Adds the ship, with its controller and its mini ships, to a battle scene. The ship's local
    /// position is in canvas units; its children's are in world units.
    static Player& Build(SceneObject& scene);

    /// Absent outside a battle.
    static Ref<Player> Instance() { return mInstance; }

    // Set by the rig.
    Ref<PlayerController> playerCtrl;
    /// The models, by weapon type; exactly one is on.
    std::array<Ref<SceneObject>, 10> playerType;
    /// Indexed by mini-ship type less one.
    std::array<Ref<SceneObject>, 7> miniShip;
    Ref<Ship10Controller> ship10Controller;
    /// The bubble that marks a spare life, and the first seconds after a lost one.
    Ref<SceneObject> safeZone;
    Ref<SceneObject> safeSpaceShip8;
    /// Ship 5's beam and the object that holds it, by skin.
    std::array<Ref<LineRenderer>, 3> lazeMain;
    std::array<Ref<SceneObject>, 3> laserSkills;
    Ref<LineRenderer> lazeMainLeft10;
    Ref<LineRenderer> lazeMainRight10;
    Ref<SceneObject> ship9MainFire;
    Ref<SceneObject> ship9HeadFire;
    /// The templates of the explosion and of the pick-up effect; both destroy themselves.
    std::string_view explo;
    std::string_view exTakeBonus;

    /// Only the developer overlay clears it.
    bool canDie = true;

    /// Whether the game should start with the tutorial.
    static bool IsFirstToutorial();
    static void PassFirstToutorial();
    /// Which picture a match screen shows for a weapon type in a skin.
    static int GetPvPShipImageIndex(int typeSpaceShip, int skill, bool twoPlayer);

    bool IsDeath() const { return isDie; }
    /// Whether one of the timed immunities is running.
    bool SafeLife() const { return safeLife; }
    /// The bullet level.
    int GetPower() const;
    /// The weapon type: the ship's number less one.
    int GetTypeShip() const;

    /// Shows the model of a weapon type.
    void ChangePlayer(int type);
    /// Restores a saved endless run's ship.
    void SetShip(int type, int level);
    /// Lends mini ship 1 to 7 for the whole battle; 0 is none.
    void ChangeMiniShip(int type);
    void SuperPower();

    // The timed immunities share one flag, so whichever ends first ends them all.
    /// Makes the ship untouchable for two seconds.
    void Invisiable();
    /// Raises ship 8's shield, when its cooldown allows.
    void ActiveShield();
    void DeactiveShield();
    void ActiveSafeZone();
    void ReCheck();
    void ActiveShieldBomb(bool safe) { safeLifeShieldBomb = safe; }

    /// After the battle has switched the ship on again.
    void Relife();
    void DieInEndless();
    void EndLife() { Invisiable(); }
    void EndLife2();
    void DieOnTutorial();
    void RealiveOnTutorial();

    // Looks. `sp` asks for the super look, which super mode gives in any case.
    void SetLevelLaze(bool sp);
    void SetLevelLaze9(bool sp);
    void SetLevelLaze10(bool sp);
    /// `SetLevelLaze` or `SetLevelLaze10`, if the ship flown has beams.
    void RefreshBeams(bool sp);
    void ShowSuperWings(bool shown);
    void FlashMuzzles();
    void SpawEffectTakeBonus();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnOverlapEnter(Collider& other) override;

private:
    static inline Ref<Player> mInstance;

    void TakeStartShip();
    void TakeSpareLife();
    int LookLevel(bool sp) const;
    void DressBeam(LineRenderer& beam, float width, bool sp) const;

    bool IsImmune() const;
    void ShowSafeZone(bool shown);
    Sequence EndSafeZoneLater();
    Sequence CoolShieldDown(float cooldownShield8);

    void TakeHit();
    void ShowSparedHit();
    /// On the developer's overlay, when there is one: every death, spared or not.
    void CountDeathOnOverlay();
    bool HasLifeLeft() const;
    bool TryShip10Relife();
    /// Answers whether the ship flies on.
    bool SpendLife();
    void HalveLevel();
    void Explode();
    void Die();

    bool isDie = false;
    bool safeLife = false;
    bool safeLifeShieldBomb = false;
    /// Ship 8's shield is up or cooling down.
    bool checkActive = false;
    /// The ship has just been revived.
    bool fade = false;
    float fadeTime = 2;
    /// The battle counts lives.
    bool endless = false;
    /// Where the tutorial brings the ship back.
    Vector2 savePosition;
    SequenceHandle safeZoneTimer;
    Ref<SceneObject> objExp;
};
