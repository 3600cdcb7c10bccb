// A panel that stands in the world and sells boosters and start ships one at a time, for gold. A
// tap that the player cannot afford is ignored. No scene places it.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "rewards/panel/reward.h"

class EventClickButton;
class Text;

class ItemController final : public Component {
public:
    struct Ware {
        Reward unit;
        int gold;
    };
    static constexpr std::array<Ware, 11> WARES{{
        {{TypeRewardAll::ITEM_POWER, 1}, 1000},
        {{TypeRewardAll::ITEM_SUPER, 1}, 2000},
        {{TypeRewardAll::ITEM_LIFE, 1}, 5000},
        {{TypeRewardAll::ITEM_BOMB, 1}, 4000},
        {{TypeRewardAll::ITEM_SHIELD, 1}, 3000},
        {Reward::StartShip(2), 500},
        {Reward::StartShip(3), 1000},
        {Reward::StartShip(4), 1500},
        {Reward::StartShip(5), 2000},
        {Reward::StartShip(6), 3000},
        {Reward::StartShip(7), 4000},
    }};

    struct Row {
        Ref<Text> count;
        Ref<EventClickButton> button;
    };
    /// In the order of `WARES`.
    std::array<Row, WARES.size()> rows;

    void UpdateTextItem();
    void Buy(const Ware& ware);

    void OnFirstFrame() override;
};
