// The bomb and the shield that the player may carry into a battle, one use each. Their buttons
// appear above the ship while the game is in slow motion. It sits below the ship's object.
#pragma once

#include "core/singletons/singleton.h"

class Enemy;
class Stone;
class Text;

class ItemInGamePlay final : public Singleton<ItemInGamePlay> {
public:
    /// Without a shield card.
    static constexpr float SHIELD_SECONDS = 10;

    static ItemInGamePlay& Build(SceneObject& ship);

    /// The two buttons.
    Ref<SceneObject> objBoom;
    Ref<SceneObject> objInvisiable;
    /// The shield around the ship.
    Ref<SceneObject> objShied;
    /// The buttons are meant to be showing.
    bool checkShow = false;

    void ShowItem();
    void HiddenItem();
    void BoomClick();
    void InviClick();

    void OnFirstFrame() override { ShowItem(); }

private:
    void PlaceButtons() const;
    Sequence Explode();
    Sequence Blast(Ref<Enemy> enemy, float bossPercent);
    Sequence Blast(Ref<Stone> stone);
    Sequence EndBomb();
    Sequence HoldShield();
    void EndEffect() const;
};

/// Counts the running shield down from 100 %.
class DownTimeShield final : public Component {
public:
    Ref<Text> text;
    float timeShield = ItemInGamePlay::SHIELD_SECONDS;

    void OnEnable() override;
    void OnFrame() override;

private:
    float sec = 0;
};
