// The five boosters that can be taken into a battle, as a row of switches. Choosing one takes it
// from stock at once, and unchoosing always puts one back, however it was come by.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "rewards/panel/reward.h"

class Button;
class Text;

/// The order of every list of boosters and start ship; stored keys are named after these.
enum class RecommentItem { ItemBullet, ItemSuper, ItemHeath, ItemBomb, ItemShield, ItemSpaceShip };

class BoosterRack final : public Component {
public:
    static constexpr int COUNT = 5;

    struct Slot {
        Ref<Button> button;
        Ref<Text> count;
    };

    static int PriceOf(RecommentItem item);
    /// Clears each choice and puts it back into stock.
    static void GiveBack();
    /// The choices that cost stock or gold.
    static std::vector<Reward> PaidPicks();
    /// Notes the choices for `ReuseLastPicks`.
    static void RecordPicks();
    /// A count after `sign`, or the sign for no end.
    static void ShowStock(Text& label, bool unlimited, int stock, std::string_view sign = "x");

    std::array<Slot, COUNT> slots;
    Signal<RecommentItem> onTapped;
    /// A purchase was confirmed without the gold for it.
    Signal<RecommentItem> onShortOfGold;

    /// The counts as a popup opens, which read "X5" until the first change makes them "x5".
    void UpdateValueItem();
    /// Chooses again what went into the last battle, as far as stock or VIP allows.
    void ReuseLastPicks();
    /// Chooses a booster without touching its stock.
    void Grant(RecommentItem item);

    void OnCreate() override;

private:
    void Toggle(RecommentItem item);
    void Buy(RecommentItem item);
    void Show(RecommentItem item, std::string_view sign = "x");
};
