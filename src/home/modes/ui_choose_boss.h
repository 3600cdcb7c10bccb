// The boss tab's difficulty buttons with their drop chances, and the popup that explains the mode.
#pragma once

#include "core/popups/singleton_popup.h"

class Button;
class OnlyBossTypeManager;
class Text;

class UIChooseBoss final : public Component {
public:
    static inline Ref<UIChooseBoss> instance;

    Ref<OnlyBossTypeManager> onlyBoss;
    Ref<Button> btnEasy;
    Ref<Button> btnMedium;
    Ref<Button> btnHard;
    Ref<Button> btnHelpBoss;
    Ref<Text> txtNameBoss;
    Ref<Text> txtEasyPercentDrop;
    Ref<Text> txtMediumPercentDrop;
    Ref<Text> txtHardPercentDrop;

    void ClickShowHelp();
    /// Lights the difficulty that the player should fight next, after `won` victories.
    void MarkNext(int won);

    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;
};

class UIHelpBoss final : public ZembraAPI::SingletonPopup<UIHelpBoss> {
public:
    void ClickClose();
};
