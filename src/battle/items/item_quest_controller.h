// An item of the weekly quest (the pool's "BonusQuest"). It hops out of a kill and falls; once the
// ship comes near, it flies into the ship and counts.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class Body;
class SpriteRenderer;

class ItemQuestController final : public Component {
public:
    Ref<SpriteRenderer> sprQuest;
    /// One for each week.
    std::vector<Sprite> listSprQuest;
    Sprite sprHalloween;
    Ref<Body> rBody;

    void OnEnable() override;
    void OnFrame() override;
    void OnOverlapEnter(Collider& other) override;

private:
    Sequence Collect();

    bool isMoveToPlayer = false;
};
