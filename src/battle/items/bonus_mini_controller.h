// A falling pickup (the pool's "BonusMini") that launches a mini ship or renews its flight.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class SpriteRenderer;

class BonusMiniController final : public Component {
public:
    /// The index, 0 to 6, into the ship's `miniShip`.
    int type = 0;
    std::vector<Sprite> listSprMini;
    Ref<SpriteRenderer> sprBonusMini;
    /// Units a second.
    float speed = 0;

    void SetType(int miniIndex);

    void OnFrame() override;
    void OnOverlapEnter(Collider& other) override;

private:
    /// Answers the slot's `posOrder`, after sending off any mini ship that held it.
    int TakeSlot() const;
};
