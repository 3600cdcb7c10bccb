// The match lobby and its bet popups: one against one at random or with a room code, joining a
// room by its code, four players, the arena and the ranking board. The popups check the campaign,
// the network, the wallet and the combat power before they hand a request to the match flow.
#pragma once

#include <vector>

#include "core/popups/singleton_popup.h"
#include "engine/scene/component.h"
#include "pvp/protocol/pvp_game_config.h"

class Button;
class Text;
class TextInput;

class UIMultiplayer final : public Component {
public:
    /// The campaign level to clear for one against one, and for four players and the arena.
    static constexpr int ONE_AGAINST_ONE_LEVEL = 4;
    static constexpr int FOUR_PLAYER_LEVEL = 8;

    Ref<Button> btnPVPRanking;
    Ref<Button> btnQuickMatch1vs1;
    Ref<Button> btnCreate1vs1;
    Ref<Button> btnJoin1vs1;
    Ref<Button> btnHelp1vs1;
    Ref<Button> btnHelpCp;
    Ref<Button> btnArena;
    Ref<Button> btnQuickMatch1vs3;
    Ref<Button> btnHelp1vs3;
    Ref<SceneObject> fxMulti;
    Ref<SceneObject> notiRewardPVP;

    void OnFirstFrame() override;

    void ClickPVPRanking();
    void ClickQuickMatch1vs1();
    void ClickCreate1vs1();
    void ClickJoin1vs1();
    void ClickQuickMatch1vs3();
    void ClickHelp(bool twoPlayer);
    void ClickHelpCp();
    void ClickArena();
    void CheckNotiRewardPVP();
    /// Gives the entries that the campaign has not opened yet the locked look, with the level.
    void ShowLocks();

private:
    Sequence ShowEffectLater();
    Sequence LoadArenaLater();
    /// After the click's checks, once the player has a name.
    void WithName(void (UIMultiplayer::*then)());
    void OpenOneAgainstOne(bool isCreate);
    void OpenQuickPlay();
    void OpenCreateRoom();
    void OpenJoin();
    void OpenFourPlayers();
};

class UIQuickPlay1vs1 final : public ZembraAPI::SingletonPopup<UIQuickPlay1vs1> {
public:
    static constexpr int PVP_CRAZY_CRYSTAL = 7;
    static constexpr int GROUP_TWO_POWER = 70000;
    static constexpr int CRAZY_POWER = 200000;

    std::vector<Ref<SceneObject>> groupPositions;
    std::vector<Ref<SceneObject>> group1Buttons;
    std::vector<Ref<SceneObject>> group2Buttons;
    Ref<SceneObject> groupButton;
    Ref<SceneObject> groupHelp;
    Ref<Button> btnHelpOK;
    Ref<Button> btnClose;
    Ref<Button> btnGold1000;
    Ref<Button> btnGold3000;
    Ref<Button> btnGold5000;
    Ref<Button> btnGold20k;
    Ref<Button> btnCrystal4;
    Ref<Button> btnCrystal7;
    Ref<Button> btnHelp;
    Ref<Text> txtTittle;

    void Show(bool isCreate);
    void OnFirstFrame() override;
    void ClickGoldQuickPlay(int gold, bool isCreate);
    void ClickOnlineCrystal(int crystal, bool isCreate);
    void PlayPVP(int crystal, int roomFilter);
    void ClickClose();
    void ClickHelpPvPCrazy();
    void OnClickHelpOK();

    static PvPGameConfig CreateGameConfig(int maxPlayer, int bet, BetType betType,
                                          std::vector<int> roomFilters, std::string pasword);
    static void ShowRecommendCP(Action yesCallback, int recommendedCP);
};

class UIQuickPlay1vs3 final : public ZembraAPI::SingletonPopup<UIQuickPlay1vs3> {
public:
    static constexpr int CRYSTAL_POWER = 70000;

    Ref<SceneObject> groupButton;
    Ref<SceneObject> groupHelp;
    Ref<Button> btnHelpOK;
    Ref<Button> btnHelp;
    Ref<Button> btnClose;
    Ref<Button> btnGold20000;
    Ref<Button> btnCrystal2;
    Ref<Button> btnCrystal7;
    Ref<Text> txtTitle;

    void Show();
    void OnFirstFrame() override;
    void ClickGoldQuickPlay(int gold, int index);
    void ClickOnlineCrystal(int crystal);
    void ClickClose();
    void ClickHelpPvPCrazy();
    void OnClickHelpOK();
};

class UIDialogJoin final : public ZembraAPI::SingletonPopup<UIDialogJoin> {
public:
    Ref<Button> btnClose;
    Ref<Button> btnJoin;
    Ref<TextInput> inputCode;
    Ref<Text> txtNoteCode;
    /// 0 while no usable code has been typed.
    int codeRoomJoin = 0;

    void Show();
    void OnFirstFrame() override;
    void ClickClose();
    void ClickJoin();
    void OnValueChange(const std::string& text);
};

/// The lobby's hourly look at the player's standing. Opening the lobby makes sure the player has
/// a ranking id; a signed-in player's hour is then counted. Nothing is reported yet.
class MultiChoseLevel final : public Component {
public:
    void OnFirstFrame() override;

    /// Once an hour at most: true, and the hour starts again from now.
    static bool IsSendTimePassed();
};
