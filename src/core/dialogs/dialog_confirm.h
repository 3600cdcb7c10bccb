// The shared popup for a message or a yes-or-no question. The chosen action runs after the popup
// has gone, so it may open this dialog again; wrap one that captures `this` in `BoundTo`.
#pragma once

#include <string_view>

#include "core/popups/singleton_popup.h"

class Button;
class Text;

class DialogConfirm final : public ZembraAPI::SingletonPopup<DialogConfirm> {
public:
    Ref<Text> txtTit;
    Ref<Text> textContent;
    Ref<Button> YesButton;
    Ref<Button> NoButton;
    Ref<Button> OkButton;

    /// With a Yes action it asks Yes or No; without, it has only OK, which runs the No action.
    /// An empty title leaves the general one.
    void Show(std::string_view content, Action onYesAction = {}, Action onNoAction = {},
              std::string_view tit = {});
    /// Only OK, which runs the action.
    void ShowInapp(std::string_view content, Action onYesAction = {});

    void OnClickYes();
    void OnClickNo();
    void OnClickOk();

private:
    void Open(std::string_view content, bool asksYesOrNo);

    Action YesAction;
    Action NoAction;
};
