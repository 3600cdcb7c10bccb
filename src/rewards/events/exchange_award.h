// One item of the event's exchange, bought once with event coins. Its object is the button; the
// item is remembered by its price, so no two may share one.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "rewards/panel/reward.h"

class Manager;
class Text;

class ExchangeAward final : public Component {
public:
    static constexpr int WING_TASK = 8;
    static constexpr int SHIP2_SKIN_TASK = 9;
    static constexpr int SHIP8_SKIN_TASK = 10;
    /// Task n is element n - 1.
    static constexpr std::array PRICES{200,  500,    1000,   2000,   4000,
                                       7000, 12'000, 20'000, 30'000, 50'000};
    static const std::array<std::array<Reward, 2>, WING_TASK - 1> PACKS;

    /// From 1.
    int task = 1;
    int acoinexchange = 0;
    /// The player's coins, as the manager last gave them.
    int currentAcoin = 0;
    Ref<Text> AcoinExchange;
    /// Shown while the coins fall short.
    Ref<SceneObject> deactive;
    Ref<SceneObject> exchageDone;
    Ref<Manager> manager;

    void review();
    void ClickExchange();

    void OnEnable() override;

private:
    bool IsTaken() const;
    void Grant() const;
    void exchange();
};
