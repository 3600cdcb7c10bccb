// The base of the dialogs that end a battle. The battle settles its totals and then switches one of
// them on; it shows them, grants what is its own to grant, and lets the back key leave.
#pragma once

#include "engine/scene/component.h"

class Text;

class ResultDialog : public Component {
public:
    /// The body: everything that is seen.
    Ref<SceneObject> ui;

    /// An override must call this one.
    void OnDisable() override;

protected:
    static void ShowDarkBackground();
    static void PlayResultMusic(bool won);
    /// Grants nothing.
    static void PlayGoldAnimation();
    static void ArmBackKey();
    static Sequence ArmBackKeyAfter(float seconds);
    static int WaveReached();
    static int BattleSeconds();
};

/// A result that splits its gold into waves, bosses and a total. With the double-gold purchase the
/// total is first shown halved, and then seen to double.
class GoldResultDialog : public ResultDialog {
public:
    Ref<Text> txtTotalGold;

    void AutoDoubleGold();

    void OnDisable() override;

protected:
    static int GoldFromWaves();
    static void OfferDoubleGoldIfDue();
    void ShowGoldTotal(bool mayDouble = true);
};
