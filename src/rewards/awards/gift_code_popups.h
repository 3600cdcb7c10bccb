// The popups of gift codes. The one valid code is the setting "gifts.code"; it grants nothing yet,
// and no screen opens either popup.
#pragma once

#include "core/popups/singleton_popup.h"

class TextInput;

class UIDialogGiftCode final : public ZembraAPI::SingletonPopup<UIDialogGiftCode> {
public:
    Ref<TextInput> _InputFiled;
    /// The prompt, and the error that takes its place.
    Ref<SceneObject> FillText;
    Ref<SceneObject> TextEr;

    void Show() { BasePopup::Show(); }
    /// The confirm button. After an error it closes the popup.
    void checkcode();

private:
    bool IsEr = false;
    /// A check may start.
    bool action = true;
};

/// Tells a new player that gift codes exist.
class UIFirstOpenGiftCode final : public ZembraAPI::SingletonPopup<UIFirstOpenGiftCode> {
public:
    void Show() { BasePopup::Show(); }
};
