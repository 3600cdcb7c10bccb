// A button in the world rather than on the canvas, as the older battle screens have them. It stands
// on a sprite with a collider, and when tapped sends the name of its method to its own object,
// where this class answers most of them.
#pragma once

#include <string_view>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class SoundFollow;
struct BoosterKind;

/// A component that answers the messages of world buttons.
class MessageReceiver : public Component {
public:
    /// Tells each receiver on the object, and answers whether any knew the message.
    static bool Send(SceneObject& object, std::string_view message);

    virtual bool OnMessage(std::string_view message) = 0;
};

class ButtonController : public MessageReceiver {
public:
    // clang-format off
    enum class Method {
        Home, HomeNotAds, Play, Replay, NextLevel, Relife, ExitGame, Resume, Pause, ChoseLevel,
        Setting, Invite, LeadBoard, Sound, Music, ClosePopup, CrossAds, StartGame, ActiveLife,
        ActivePower, ActiveSuper, InApp, YesPopup, NoPopup, Control, PositionDrag, EndLess,
        ShopUpgrade, ResumeAds, HomeVictory, NextVictory, ReplayVictory, RelifeGold, DoubleGold,
        DailyTask, Achiverment, FreeGold, ActiveShied, ActiveBoom, HomeLose, ShowProfile,
        RelileCrystal, Home4PvP, LeaveRoom4PvP, LeaderBoard, Vip, Event, Tournament, Fanpage, Rate,
        GiftCode, More, Tutorial, GameTournament, RankingPvP,
    };
    // clang-format on

    static bool IsNetworkAvailable();
    static void ShowDialog(std::string_view mes, Action YesAction, Action NoAction = {});

    Method methodName = Method::Home;
    /// What the handler acts on: a panel, a popup or an indicator.
    Ref<SceneObject> gob;
    /// A count's label, and a revive's marker.
    Ref<SceneObject> gob2;
    Ref<SceneObject> gob3;
    /// Optional.
    Ref<SoundFollow> sound;
    /// The shop's tab.
    int indexShow = 0;
    /// Both are set in a tournament.
    bool endless = false;
    bool bossLevel = false;

    bool OnMessage(std::string_view message) override;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    /// The table of messages and what each does.
    friend struct ButtonHandlers;

    static std::string_view NameOf(Method method);
    void RestoreScale();
    void OnBackKey();

    void HomeNotAds();
    void NextLevel();
    void Pause();
    void Resume();
    void StartGame();
    void InApp();
    void Sound();
    void Music();
    void EndReplay();
    void HomeVictory();
    void NextVictory();
    void ReplayVictory();

    void ToggleBooster(const BoosterKind& booster);
    void BuyBooster(const BoosterKind& booster);
    void RelifeGold();
    void RelileCrystal();
    void OfferGold();

    /// Zero until the first frame.
    Vector2 saveScale{0, 0};
    bool pressed = false;
    /// This button's first crystal revive has been bought.
    bool checkRLC = false;
};
