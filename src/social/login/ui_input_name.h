// The name popup: the player picks the name that others see, and gets a fresh 10-character id.
// Whatever first needs a name (the chat, the PvP lobby) asks through `EnsureName`.
//
//     UIInputName::EnsureName([] { OpenTheLobby(); });
#pragma once

#include <string>

#include "core/popups/singleton_popup.h"

class Button;
class Text;
class TextInput;

class UIInputName final : public ZembraAPI::SingletonPopup<UIInputName> {
public:
    static constexpr int MIN_NAME_LENGTH = 4;

    Ref<Button> btnOk;
    Ref<Button> btnFacebook;
    Ref<TextInput> inputName;
    Ref<Text> txtError;

    static void Show();
    /// Runs `then` at once when the player has a name, else once the popup has taken one.
    static void EnsureName(Action then);
    static bool HasName();
    /// The stored name, and the stored id of the player.
    static std::string Name();
    static std::string Id();

    void ClickOk();
    void ShowFacebook();

    void OnFirstFrame() override;

private:
    Action onNamed;
};
