// The pause popup, with its way back to the menu and its sound switches.
#pragma once

#include "core/popups/singleton_popup.h"
#include "engine/render/sprite.h"

class Button;
class Image;

class UIPause final : public ZembraAPI::SingletonPopup<UIPause> {
public:
    /// Both are set in a tournament.
    bool endless = false;
    bool bossLevel = false;

    Ref<Button> btnResume;
    Ref<Button> btnMenu;
    Ref<Button> btnSound;
    Ref<Button> btnMusic;
    Ref<Image> imgSound;
    Ref<Image> imgMusic;
    /// A switch's two looks.
    Sprite sprEnable;
    Sprite sprDisable;

    void Show();
    /// Stops time and shows the popup, provided that the battle is being played.
    void PauseActive();
    void ClickResume();
    void ClickMenu();
    void ClickSound();
    void ClickMusic();
    void ClickQuit();

    void OnFirstFrame() override;

private:
    void ShowSwitches();
};
