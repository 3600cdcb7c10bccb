// A panel that stands in the world and sells boosters and start ships one at a time, for gold. A
// tap that the player cannot afford is ignored. No scene places it.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"
#include "rewards/panel/reward.h"

class EventClickButton;
class Text;

// `WARES` sets the order for the whole panel: `rows`, the handler list in `OnFirstFrame` and the
// counts in `UpdateTextItem` all follow it, so a ware added or moved there must be added or moved
// in each of them.
class ItemController final : public Component {
public:
    // Gold for one unit. `WARES` takes its prices from here, so a change reaches both the button's
    // label and the charge.
    static constexpr int goldPower = 1000;
    static constexpr int goldSuper = 2000;
    static constexpr int goldHeath = 5000;
    static constexpr int goldBoom = 4000;
    static constexpr int goldShied = 3000;
    static constexpr int goldSpaceship2 = 500;
    static constexpr int goldSpaceship3 = 1000;
    static constexpr int goldSpaceship4 = 1500;
    static constexpr int goldSpaceship5 = 2000;
    static constexpr int goldSpaceship6 = 3000;
    static constexpr int goldSpaceship7 = 4000;

    struct Ware {
        // The name that the layout gives to the button object.
        std::string_view button;
        // What one purchase grants; its picture is also shown on the ware's card.
        Reward unit;
        int gold;
    };
    static constexpr std::array<Ware, 11> WARES{{
        {"btnPower", {TypeRewardAll::ITEM_POWER, 1}, goldPower},
        {"btnSuper", {TypeRewardAll::ITEM_SUPER, 1}, goldSuper},
        {"btnHeath", {TypeRewardAll::ITEM_LIFE, 1}, goldHeath},
        {"btnBoom", {TypeRewardAll::ITEM_BOMB, 1}, goldBoom},
        {"btnShied", {TypeRewardAll::ITEM_SHIELD, 1}, goldShied},
        {"btnSpaceship2", Reward::StartShip(2), goldSpaceship2},
        {"btnSpaceship3", Reward::StartShip(3), goldSpaceship3},
        {"btnSpaceship4", Reward::StartShip(4), goldSpaceship4},
        {"btnSpaceship5", Reward::StartShip(5), goldSpaceship5},
        {"btnSpaceship6", Reward::StartShip(6), goldSpaceship6},
        {"btnSpaceship7", Reward::StartShip(7), goldSpaceship7},
    }};

    // `OnFirstFrame` uses both references of each row without a check, so the layout must fill
    // them before the first frame.
    struct Row {
        Ref<Text> count;
        Ref<EventClickButton> button;
    };
    /// In the order of `WARES`.
    std::array<Row, WARES.size()> rows;

    void UpdateTextItem();
    void HandClickPower() { Buy(WARES[0]); }
    void HandClickSuper() { Buy(WARES[1]); }
    void HandClickHeath() { Buy(WARES[2]); }
    void HandClickBoom() { Buy(WARES[3]); }
    void HandClickShied() { Buy(WARES[4]); }
    // Start ship n stands at place n + 3, so ship 2 is `WARES[5]` and ship 7 is `WARES[10]`.
    void HandClickSpaceship2() { Buy(WARES[5]); }
    void HandClickSpaceship3() { Buy(WARES[6]); }
    void HandClickSpaceship4() { Buy(WARES[7]); }
    void HandClickSpaceship5() { Buy(WARES[8]); }
    void HandClickSpaceship6() { Buy(WARES[9]); }
    void HandClickSpaceship7() { Buy(WARES[10]); }

    void OnFirstFrame() override;

private:
    void Buy(const Ware& ware);
};
