// The ship's body: which model it shows, its lives and shields, what a hit does to it, and its
// death and revival. `PlayerController`, on the same object, flies it and fires its guns.
#pragma once

#include <array>

#include "engine/scene/component.h"

class PlayerController;
class Ship10Controller;

class Player : public Component {
public:
    /// Adds the ship, with its controller and its mini ships, to a battle scene.
    static Player& Build(SceneObject& scene);

    /// Absent outside a battle.
    static Ref<Player> Instance();

    Ref<PlayerController> playerCtrl;
    /// Indexed by mini-ship type less one.
    std::array<Ref<SceneObject>, 7> miniShip;
    Ref<Ship10Controller> ship10Controller;
    /// Only the developer overlay clears it.
    bool canDie = true;

    /// Whether the game should start with the tutorial.
    static bool IsFirstToutorial();
    static void PassFirstToutorial();

    bool IsDeath() const;
    /// The bullet level.
    int GetPower() const;
    /// The weapon type: the ship's number less one.
    int GetTypeShip() const;

    /// Shows the model of a weapon type.
    void ChangePlayer(int type);
    void SetShip(int type, int level);
    void SuperPower();
    /// Makes the ship untouchable for two seconds.
    void Invisiable();
    void Relife();
    void SpawEffectTakeBonus();

private:
    static inline Ref<Player> mInstance;
};
