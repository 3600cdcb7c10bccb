// Flies the ship after the player's finger and fires its guns. It owns the weapon state that the
// rest of the battle reads, and the debuffs that get in the way of both jobs.
#pragma once

#include "engine/scene/component.h"
#include "player/ship/player_debuff.h"

class PlayerController : public Component {
public:
    /// The percentage by which a target weakens a piercing bullet.
    static constexpr float DECREASE_DAMAGE_AFTER_HIT_ENEMY = 30;

    /// Absent outside a battle.
    static Ref<PlayerController> Instance();

    /// The weapon type: the ship's number less one.
    int typeBull = 0;
    int levelBull = 0;
    bool super = false;
    float dmgSuperWing = 1;
    /// The fewest seconds between two ship drops.
    float minDropBonusDuration = 20;
    /// The gun is frozen.
    bool isFrozen = false;
    Ref<SceneObject> fxBeFrozen;

    /// What enemies aim at.
    SceneObject& TransformPref() const { return Object(); }

    void LevelBullUp(int up);
    /// Switches to another weapon type.
    void UpdateLevelBull(int type);
    void DownBull(int level);

    void ApplyDebuff(PlayerDebuff type, float duration);
    void RemoveDebuff(PlayerDebuff type);
    void ShowScreenEffect(ScreenEffect type);
    /// Starts the thaw of a frozen gun.
    void StartCooldownFrozen();
    void BreakFrozen();

private:
    static inline Ref<PlayerController> mInstance;
};
