// The popup of the 28-day login gift. Nothing marks a day as collected, so it may be opened for
// collecting only on the home visit that counts that day.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/popups/singleton_popup.h"
#include "rewards/panel/reward.h"

class Button;
class Image;
class Text;

class UIDailyGiftNew final : public ZembraAPI::SingletonPopup<UIDailyGiftNew> {
public:
    static constexpr int DAY_COUNT = 28;
    /// Every day but the last, before doubling.
    static const std::array<Reward, DAY_COUNT - 1> GIFTS;

    /// What a VIP gets on top of every gift. The first comes with a turn of the lucky wheel.
    struct VipExtra {
        int level;
        Reward reward;
    };
    static const std::array<VipExtra, 5> VIP_EXTRAS;

    /// The last day gives the first of these that the player lacks.
    enum class LastGift { Skin, SlowEnemyCard, SlowBulletCard, BombDamageCard, Crystals };

    struct DayCell {
        Ref<Button> button;
        /// Over a day that has been collected.
        Ref<SceneObject> cover;
        /// Around the day that is on offer.
        Ref<SceneObject> highlight;
    };

    std::vector<DayCell> listDayBg;
    Ref<Button> btnClose;
    Ref<SceneObject> hint;
    Ref<SceneObject> vipObj;
    Ref<Image> showVip;
    /// One for each of `VIP_EXTRAS`.
    std::vector<Ref<SceneObject>> vipContents;
    /// The marks of doubled gifts.
    std::vector<Ref<SceneObject>> contentV9;
    /// By `LastGift`.
    std::vector<Sprite> listSprReward;
    Ref<Image> lastGiftPreview;
    Ref<SceneObject> panelReward;
    Ref<Image> iconReward;
    Ref<Text> txtReward;

    /// With `isShowClose` it only shows the cycle; without, it offers today's gift.
    void Show(int dayReturn, bool isShowClose);
    /// `index` counts from 0.
    void ClickGetDailyGift(int index);
    void ClickClose();

    void OnCreate() override;
    void OnDisable() override;

private:
    void GiveLastGift(int multiplier);
    void SetTextReward(std::string_view strValue);
    void SetTextReward(int value);
    Sequence WaitHide();

    bool isGot = false;
};
