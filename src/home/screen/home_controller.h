// The home screen: its buttons, the count of login days, and the flags by which the spin popup
// tells the back key and the top bar that it must not be disturbed.
#pragma once

#include <string_view>

#include "core/singletons/singleton.h"

class Button;
class Image;
class ShipPortrait;
class Sprite;

class HomeController final : public Singleton<HomeController> {
public:
    /// The day of the 28-day login cycle, from 1; 0 before the first is counted.
    static inline int dayReturn = 0;

    Ref<Button> btnSingleplayer;
    Ref<Button> btnMultiplayer;
    Ref<Button> btnClan;
    Ref<Button> btnUpgrade;
    Ref<Button> btnSpin;
    Ref<Button> btnSetting;
    Ref<Button> btnGift;
    Ref<ShipPortrait> flagship;
    /// The backdrop behind popups.
    Ref<SceneObject> backObj;
    bool isSpinning = false;
    /// The spin popup's help is open.
    bool isStaySpin = false;
    bool isOpenChest = false;

    /// False when a popup opens over the screen, true when it closes.
    void CheckShowAvatar(bool isShow);
    void ClickSingleplayer();
    /// The match lobby.
    void ClickMultiplayer();
    void ClickUpgrade();
    void ClickSpin();
    void ClickSetting();
    void ClickGift();
    void ClickLeaderboard();
    /// Opens the chat panel, connecting first when need be.
    void ClickChat();
    /// Opens the clans.
    void ClickClan();
    /// For any button that leads to another menu scene.
    static void LeaveFor(std::string_view scene);
    /// The portrait that Home shows: the best ship owned, in the skin that it wears.
    static Sprite FlagshipPortrait();

    // Entry points of features that this screen does not offer. None has an effect.
    void CheckStartpackSale() {}
    void ActiveSalePack() {}
    void SetAvatarFB() {}
    void CheckNotifiQuest() {}
    void SetIconSale() {}
    void ClickService() {}
    void ClickStartpack() {}
    void ClickVip() {}
    void ClickDailyTask() {}
    void ClickBossWorld() {}
    void ClickCard() {}
    void ClickAvatar() {}
    void ClickBestSale() {}
    void ShowBestSale(int /*targetPack*/) {}
    void CheckBestSalePack(int /*targetPack*/) {}
    void Setimagewithid(Image& /*image*/, std::string_view /*id*/) {}
    void ClickInitAdmob() {}
    void ClickInitIron() {}
    void ClickShowAdmobVideo() {}
    void ClickShowAdmobInter() {}
    void ClickShowIronVideo() {}
    void OnResultGlobal(int /*rank*/) {}
    void OnResultCountry(int /*rank*/) {}
    void OnError(std::string_view /*message*/) {}

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void WireButtons();
    /// The entries that the campaign has not opened yet look locked and say at what level.
    void ShowLocks();
    void ShowFlagship();
    Sequence WaitCheckBestSale();
};

/// Operations for a plain menu's buttons, of which only the first does anything.
class ButtonHomeController final : public Component {
public:
    void StartGame();
    void Setting() {}
    void LeaderBoard() {}
    void InviteFB() {}
};

/// Names the menu buttons that a layout for large screens moves.
class UIMenuIpad final : public Component {
public:
    Ref<Button> btnEvent;
    Ref<Button> btnVip;
    Ref<Button> btnSetting;
    Ref<Button> btnAchieve;
    Ref<Button> btnFirstTime;
    Ref<Button> btnRank;
    Ref<Button> btnSpin;
    Ref<Button> btnCard;
};
