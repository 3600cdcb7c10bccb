// The popup of the lucky wheel, which also holds the tab of chests. A turn is bought, taken free
// once per cooldown, earned by a video or spent from the stock. While the wheel turns or a chest
// opens, the home screen's flags keep the back key and the wallet from closing it.
#pragma once

#include "core/popups/singleton_popup.h"

class Animator;
class Button;
class Text;
class Widget;
struct LuckyWheel;
struct Reward;
class UIChestController;

class SpinController final : public ZembraAPI::SingletonPopup<SpinController> {
public:
    Ref<Widget> rectTrans;
    Ref<Button> btnClose;
    Ref<Button> btnTabSpin;
    Ref<Button> btnTabChest;
    Ref<SceneObject> panelSpin;
    Ref<SceneObject> panelChest;
    Ref<SceneObject> noticeSpin;
    Ref<SceneObject> noticeChest;

    /// The two faces, which turn.
    Ref<SceneObject> bgSpinNormal;
    Ref<SceneObject> bgSpinVip;
    Ref<SceneObject> aboutSpin;
    Ref<SceneObject> aboutNormal;
    Ref<SceneObject> aboutVip;
    Ref<UIChestController> chests;

    Ref<Button> btnGoldSpin;
    Ref<Button> btnFreeSpin;
    Ref<Button> btnVideoAds;
    Ref<Button> btnStoredSpin;
    Ref<Text> txtNumSpin;
    Ref<Text> coutDownFree;
    Ref<SceneObject> spinTrans;
    Ref<Animator> animIconSpin;

    /// The slot of the last turn, from 1.
    int indexQuay = 1;

    void Show();

    /// Spends one of the turns owned.
    void ClickSpin();
    void ClickGold();
    void ClickFree();
    void ClickVideoAds();
    /// The turn won by a finished video, started by the ad manager.
    Sequence FreeSpinDone();
    void ClickClose();
    void ClickTabSpin();
    void ClickTabChest();
    void OpenAbout();
    void CloseAbout();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool IsVipWheel() const;
    const LuckyWheel& Wheel() const;
    void ChooseWheel();
    void ShowTab(bool isChestTab);
    void SetTurns(int turns);
    void AddTurnAndSpin();
    void ShowAnimIconSpin();
    void EndRotate(const Reward& prize);
    void UpdateFreeTurn();
    void SetFreeTurnReady(bool isReady);

    int numSpin = 0;
    int costSpin = 0;
    /// Not for a while after a video has paid for a turn.
    bool offersVideo = true;
};
