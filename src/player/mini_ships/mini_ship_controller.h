// A mini ship that flies and fires beside the player's for a while. Switch it on first, and then
// give it its slot.
#pragma once

#include <array>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class DroneWings;
class Image;
class LineRenderer;
class Player;
class ThunderEffect;

/// The band of power levels, which decides how many shots a volley has.
enum class State_Miniship { STATE1 = 1, STATE2, STATE3, STATE4, STATE5 };

class MiniShipController final : public Component {
public:
    static constexpr int MAX_POWER = 10;

    /// One of mini ship 5's two lightning beams.
    struct Thunder {
        Ref<ThunderEffect> bolt;
        /// Set while the beam shows.
        Ref<SceneObject> targetEnemy;
    };

    /// Adds the seven mini ships beside the ship, switched off, and their anchors to it.
    static void BuildAll(Player& player, SceneObject& scene);

    /// 1 to 7.
    int typeMiniShip = 1;
    int levelPower = 0;
    /// 1 left, 2 right, 0 none.
    int posOrder = 0;
    /// Seconds left.
    float timeLife = 0;

    Ref<SceneObject> playerTrans;
    Ref<Image> imgTimeLife;
    /// Inner and outer places on either side of the ship.
    Ref<SceneObject> targetLeft1;
    Ref<SceneObject> targetLeft2;
    Ref<SceneObject> targetRight1;
    Ref<SceneObject> targetRight2;

    // Only mini ships 4, 5 and 7 have these.
    Ref<SceneObject> laserObj;
    Ref<LineRenderer> bulletLaser;
    /// Left, then right.
    std::array<Thunder, 2> thunders;
    Ref<DroneWings> droneWings;

    /// The length of a full flight, in seconds.
    float CalculatorDroneTime();
    /// For mini ship 7.
    void ShowWings();
    /// Gives mini ship 4's laser its richest look.
    void SetLevelLaze();

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void SetWeapon();
    void EndFlight();
    void FlyOut();
    void FollowShip();
    Sequence HideLater();
    Sequence SpreadWingsLater();

    int Band() const { return static_cast<int>(stateMini) - 1; }
    void Fire();
    Sequence FireMiniShip1();
    void FireMiniShip2();
    Sequence FireMiniShip3();
    Sequence FireMiniShip4();
    Sequence DmgFireMiniShip4();
    void FireLazeMini4();
    Sequence FireMiniShip5(int side);
    void DrawThunder();
    void StopThunder();
    bool HasTwoThunders() const;
    Sequence FireMiniShip6();
    Sequence FireFrostMini6();
    void FireFrost(Vector2 posFire) const;
    Sequence FireMiniShip7();

    State_Miniship stateMini = State_Miniship::STATE1;
    float damage = 0;
    float speedFire = 0;
    float shootDelay = 0;
    float widthLaser = 0.2f;
    /// Since the last volley. It carries over from one flight to the next.
    float sec = 0;
    float timeCurrent = 0;
    bool isFly = false;
    Vector2 savePosition;
};
