// The older login gift, with a cycle of seven days counted from 0. No screen opens it.
#pragma once

#include <array>
#include <vector>

#include "core/popups/singleton_popup.h"
#include "rewards/panel/reward.h"

class Button;

class UIDailyGift final : public ZembraAPI::SingletonPopup<UIDailyGift> {
public:
    static constexpr int DAY_COUNT = 7;
    /// Two goods for each day, before doubling.
    static const std::array<std::array<Reward, 2>, DAY_COUNT> GIFTS;

    struct DayCell {
        Ref<SceneObject> cover;
        Ref<SceneObject> highlight;
    };

    std::vector<DayCell> listChange;
    Ref<Button> btnAccept;

    void Show(int dayReturn);
    /// Pays the day of the home screen's counter; nothing when that lies outside the cycle.
    void ClickAccept();

private:
    bool isGot = false;
};
