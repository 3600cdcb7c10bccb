// The arena's screens: the home with its four panels (the invitation to join, the run under way,
// and the two ends), the prize table with its rows, and the arena's board.
#pragma once

#include <vector>

#include "core/popups/singleton_popup.h"
#include "engine/scene/component.h"
#include "engine/scene/sequence.h"
#include "pvp/arena/pvp_arena_controler.h"

class Button;
class Image;
class ImageChange;
class ScrollView;
class Text;

class UIArenaHome final : public Component {
public:
    Ref<SceneObject> introArena;
    Ref<SceneObject> progressArena;
    Ref<SceneObject> victoryArena;
    Ref<SceneObject> defeatedArena;

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

    void OnLeaderboard();
    void OnClickReward();
    void OnClickClaimAndReset();
    void OnClickLeave();
    void ReloadArena();

private:
    void OnJoin();

    PVPArenaControler controller;
};

class UIArenaIntro final : public Component {
public:
    Ref<Button> joinButton;

    void OnFirstFrame() override;
    void OnClickJoin();
};

class UIArenaProgress final : public Component {
public:
    Ref<Text> win;
    std::vector<Ref<SceneObject>> hearts;
    Ref<Button> playButton;
    Ref<Button> leaveButton;

    void OnFirstFrame() override;
    void OnClickPlay();
};

class UIArenaEnd final : public Component {
public:
    Ref<Text> win;
    std::vector<Ref<SceneObject>> hearts;

    void OnFirstFrame() override;
    void OnClickClaim();

private:
    Sequence ReloadLater();
};

class ArenaRewardItem final : public Component {
public:
    Ref<Text> index;
    Ref<Text> reward;
    Ref<ImageChange> iconGold;
    Ref<ImageChange> backgroundChange;
    Ref<Button> claimButton;
    Ref<Image> background;
    std::vector<Ref<SceneObject>> remainHearts;

    void SetData(int rowIndex, int wins, int amount, BonusType type, bool canClaim);
    static int GetBackgroundIndex(int rowIndex);

private:
    Sequence Blink();
};

class ArenaRewardPopup final : public ZembraAPI::SingletonPopup<ArenaRewardPopup> {
public:
    static constexpr int ROWS = 15;

    /// From the top prize down.
    std::vector<Ref<ArenaRewardItem>> listItem;
    Ref<ScrollView> scrollViewRectTransform;
    bool resetArena = false;

    void Show(bool enableClaim, bool reset);
    void OnClaimClick();
};

/// Shows the prize that the run stands at.
class ArenaRewardManager final : public Component {
public:
    Ref<Text> goldReward;
    Ref<Text> crystalsReward;
    bool showRewardOnStart = true;

    void OnFirstFrame() override;
    void ShowReward();
};

struct ArenaWinMatching {
    /// Near the player's own, for an opponent's card.
    static int GetOptRandomTotalWin(int yourTotalWin);
};

/// Pays the run's prize and starts the run afresh.
void PayArenaPrize(PVPArenaControler& controller);
