// Shows a message from the game's operators, with a button to the page that `GAMESTATE::Mes` links
// to when it links to one.
#pragma once

#include <string_view>

#include "core/popups/singleton_popup.h"

class Button;
class Text;

class UIDialogMessage final : public ZembraAPI::SingletonPopup<UIDialogMessage> {
public:
    Ref<Button> btnOk;
    Ref<Button> btnGoPage;
    Ref<Text> txtContent;

    void Show(std::string_view content);
    void ClickOK();
    /// The popup stays open.
    void ClickGoPage();

    void OnFirstFrame() override;
};
