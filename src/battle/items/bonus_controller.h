// A falling pickup (the pool's "Bonus") that raises the bullet level or starts super power, and the
// rules for what a kill drops.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class SpriteRenderer;

class BonusController final : public Component {
public:
    /// The codes between these two are the ships, by weapon type.
    static constexpr int SHIP_1_INDEX = 0;
    static constexpr int SHIP_10_INDEX = 9;
    static constexpr int BULLET_ITEM_INDEX = 10;
    static constexpr int SUPER_ITEM_INDEX = 11;
    // What the drop rules answer besides a ship's code.
    static constexpr int POWER_UP_DROP = 20;
    static constexpr int NO_DROP = -1;

    /// For each ship, 1 if the player may use it.
    static std::vector<int> GetUnlockedShips();
    /// Whether that many real seconds have passed since a ship was last dropped.
    static bool IsDropBonusTimePass(float duration);
    static int GetRandomType(int typeBullet, int levelBullet, float duration);
    static int GetRandomTypeForStone(int typeBullet, int levelBullet, float duration);

    int type = BULLET_ITEM_INDEX;
    /// By `type`, from `BULLET_ITEM_INDEX`.
    std::vector<Sprite> sprites;
    Ref<SpriteRenderer> render;
    /// Units a second.
    float speed = 0;

    /// A ship's code, like `POWER_UP_DROP`, becomes a power-up or super power with equal chance.
    void SetType(int typeBonus);
    /// Super power or a power-up, with about equal chance.
    void SuperPower();

    void OnFrame() override;
    void OnOverlapEnter(Collider& other) override;

private:
    void ShowType();
    void ChangeShip() const;
};
