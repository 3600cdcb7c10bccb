// The settings popup: sound, music, how the ship is steered, and the language.
#pragma once

#include "core/popups/singleton_popup.h"
#include "engine/render/sprite.h"

class Button;
class Image;
class Text;

class UISetting final : public ZembraAPI::SingletonPopup<UISetting> {
public:
    Ref<Button> btnSound;
    Ref<Button> btnMusic;
    Ref<Button> btnControl;
    Ref<Button> btnPosition;
    Ref<Button> btnLanguage;
    Ref<Button> btnSaveData;
    Ref<Button> btnRestorePurchase;
    Ref<Button> btnClose;
    Ref<Image> imgSound;
    Ref<Image> imgMusic;
    /// The two looks of both switches.
    Sprite sprEnable;
    Sprite sprDisable;
    Ref<Text> txtControl;
    Ref<Text> txtPosition;
    Ref<Text> txtLanguage;

    void Show();
    /// Switches the game to the language at that place in the list.
    void ChangeLanguage(int indexLanguage);
    void UpdateText();

    void ClickSound();
    void ClickMusic();
    void ClickControl();
    void ClickPosition();
    void ClickLanguage();
    void RestorePurchase();
    void ClickClose();
    void ClickNotifications() {}
    void OnClickSaveCloud() {}

    void OnFirstFrame() override;

private:
    void ShowSwitches();

    /// 1 on, 0 off.
    int soundSetting = 1;
    int musicSetting = 1;
};
