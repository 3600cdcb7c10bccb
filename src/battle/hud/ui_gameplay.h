// The root of a battle's interface. It holds the heads-up group and the result and revive dialogs,
// handles their buttons and plays the battle's music. A scene wires only the dialogs and buttons of
// its own mode, so any of them may be absent.
#pragma once

#include "engine/scene/component.h"

class Button;
class CameraFollow;
class GameManager;
class Score;
class Text;
class UIDoubleGold;
class UIQuestProgress;
class UIRecommendInGame;

class UIGameplay : public Component {
public:
    /// What follows an offer: the values of `uiAfterShowSale`.
    enum class AfterOffer { ReplayWin = 1, ReplayLoss, ChooseLevel, Leave, WorldBossLobby };

    /// Adds the whole interface for the manager's kind of battle, and wires the manager to it.
    static UIGameplay& Build(SceneObject& scene, GameManager& manager);

    /// Absent outside a battle.
    static inline Ref<UIGameplay> instance;

    // The kind of scene. An endless boss level is a tournament.
    bool isEvent = false;
    bool endless = false;
    bool bossLevel = false;
    bool isBossWorld = false;
    /// The shop tab to open when gold runs short.
    int indexShow = 0;

    /// The heads-up group.
    Ref<SceneObject> uiObj;
    Ref<Button> btnPause;
    Ref<Score> scoreController;
    Ref<UIQuestProgress> uiQuest;
    Ref<CameraFollow> mCamera;

    Ref<SceneObject> bgDark;
    Ref<SceneObject> fxWin;
    Ref<SceneObject> fxLose;
    Ref<SceneObject> dialogWin;
    Ref<SceneObject> dialogLose;
    Ref<SceneObject> dialogOutOfTime;
    Ref<SceneObject> dialogEndless;
    Ref<SceneObject> dialogSaveMe;
    Ref<SceneObject> dialogSpecialResult;
    Ref<UIRecommendInGame> uiRecommend;
    Ref<UIDoubleGold> uiDoubleGold;
    Ref<Text> txtRelifeCrystal;

    Ref<Button> btnHomeWin;
    Ref<Button> btnHome;
    Ref<Button> btnReplayWin;
    Ref<Button> btnNext;
    Ref<Button> btnUpgrade;
    Ref<Button> btnHomeLose;
    Ref<Button> btnHomeTournament;
    Ref<Button> btnReplayLose;
    Ref<Button> btnHelp;
    Ref<Button> btnReplayPVPWin;
    Ref<Button> btnRefindWin;
    Ref<Button> btnReplayPVPLose;
    Ref<Button> btnRefindLose;

    /// The boss revive has been offered in this battle.
    bool isShowReviveBoss = false;
    /// Crystal revives bought in this battle.
    int countRelife = 0;

    void PlayMusicBackground();
    void ShowUiObj();
    void HideUiObj();
    /// Fades the readouts out while the top bar covers them, and back in.
    void ShowReadouts(bool shown);
    /// Switches the ship's collisions off, or on again.
    void BoxEnable();

    // Ways on from the battle.
    void ClickPause();
    void ClickHome();
    void ClickHomeWin();
    void ClickHomeLose();
    void ClickHomeTournament();
    void ClickReplay();
    void ClickReplayWin();
    void ClickReplayLose();
    void ClickNextLevel();
    void ClickUpgrade();
    void ClickRefind();
    void ClickHelp();
    void CheckGoldOrCrystal(bool replay);
    void EndReplay();
    void LoadHomeOrEvent();

    // The offers between a result and what the player tapped for.
    void CheckShowInapp(int uiAfterShowSale);
    void CheckClickClose(int typeClick);
    void CheckShowAd(Action callback);
    void CheckShowAdClickHome();

    // The revive offer.
    void ShowSaveMe();
    void HideSaveMe();
    int CtystalRelifeCost() const;
    void ClickRelifeFree();
    void ClickRelifeGold();
    void ClickRelifeCrystal();
    void ClickRelifeVideo();
    /// The revive after a finished video, started by the ad manager.
    Sequence RelifeDone();

    /// By the campaign boss's number, 1 to 35.
    static int reviveGoldBoss(int boss);
    static int reviveCrystalBoss(int boss);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnBackground(bool inBackground) override;

private:
    void BindButtons();
    void SwitchUiObj(bool shown);
    void OnBackKey();
    bool BackKeyClosesRevive();
    bool BackKeyClosesResult();
    void ReplayAfterWin();

    /// The ship's collisions are on.
    bool isEnable = true;
};
