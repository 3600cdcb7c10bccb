// The shop popup, with its tabs of gold, packs, items and crystals, its ways to the VIP and card
// screens, and the free gold. Every "not enough" message leads here.
#pragma once

#include <array>

#include <string_view>

#include "core/popups/singleton_popup.h"
#include "engine/platform/date_time.h"

class Button;
class ScrollView;
class Text;

class DialogInapp final : public ZembraAPI::SingletonPopup<DialogInapp> {
public:
    static constexpr int TAB_GOLD = 0;
    static constexpr int TAB_PACKS = 1;
    static constexpr int TAB_ITEMS = 2;
    static constexpr int TAB_CRYSTAL = 3;
    /// Seconds for which the free gold stays locked.
    static constexpr int timeResetVideo = 300;

    struct Tab {
        Ref<Button> button;
        Ref<ScrollView> group;
    };
    std::array<Tab, 4> tabs;

    /// The first is for players who are not yet VIP, the second for those on their way up, and the
    /// greeting for when neither shows.
    Ref<SceneObject> firstBanner;
    Ref<SceneObject> secondBanner;
    Ref<Text> txtSecondBanner;
    Ref<SceneObject> greeting;

    Ref<Button> btnFreeGold;
    Ref<Text> txtCountVideo;
    Ref<Text> txtContentFreeGold;
    Ref<SceneObject> fxReceiveGold;
    Ref<Text> txtGoldReceive;

    /// Without `overlay` the shop replaces the open popups.
    void Show(int indexShow, bool overlay);

    void HandClickCoins() { OpenTab(TAB_GOLD); }
    void HandClickPacks() { OpenTab(TAB_PACKS); }
    void HandClickItems() { OpenTab(TAB_ITEMS); }
    void HandClickCrystal() { OpenTab(TAB_CRYSTAL); }
    void ClickFreeGold();
    void ClickGoVip();
    void ClickGoCard();
    void OnClickNo() { Hide(); }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnQuit() override { PayFreeGold(); }
    void OnDestroy() override;

protected:
    void OnHideStarted() override;

private:
    void OpenTab(int idTab);
    void DeactiveAll();
    void ChangeImageSelect(int idTab);
    void ShowVipBanner();

    void OfferFreeGold();
    void UpdateTime();
    Sequence ReceiveFreeGold();
    void PayFreeGold();

    int finalMinGold = 0;
    int finalMaxGold = 0;
    /// When the free gold unlocks.
    DateTime timeRemainVideo;
    SequenceHandle receiving;
};

/// Loads the scene once the shop, if it is open, has been hidden.
void LeaveShopFor(std::string_view scene);
