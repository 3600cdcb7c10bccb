/*
 * Each `Show` writes its texts into labels that the layout code has already assigned, stores any
 * callback, and only then opens the popup through `BasePopup`. The same popup object serves call
 * after call, so whatever a `Show` takes replaces what the last one left.
 */
#include "core/dialogs/small_popups.h"

#include <string>
#include <utility>

#include "core/inventory/item_manager.h"
#include "core/profile/progress.h"
#include "core/utilities/text_extensions.h"
#include "engine/platform/device.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

void Loader::Show(std::string_view messageText, bool overlay) {
    message->SetText(messageText);
    BasePopup::Show({}, overlay);
}

void QuestionPopup::Show(std::string_view titleText, std::string_view messageText, bool overlay,
                         std::function<void(bool)> onAnswer) {
    title->SetText(titleText);
    message->SetText(messageText);
    OnButtonClickCallback = std::move(onAnswer);
    BasePopup::Show({}, overlay);
}

// Both buttons end here, with true for Yes. Without a callback the click just closes the popup.
void QuestionPopup::Answer(bool yes) {
    // A copy, because the callback may call Show and so replace itself.
    if (const auto callback = OnButtonClickCallback) {
        callback(yes);
    }
    Hide();
}

void InfoPopup::Show(std::string_view titleText, std::string_view messageText, bool overlay) {
    title->SetText(titleText);
    message->SetText(messageText);
    BasePopup::Show({}, overlay);
}

void ConfirmPopup::Show(std::string_view titleText, std::string_view messageText, bool overlay,
                        Action onOk) {
    title->SetText(titleText);
    message->SetText(messageText);
    OnOKClickCallback = std::move(onOk);
    BasePopup::Show({}, overlay);
}

void ConfirmPopup::OnOKClick() {
    // Copied for the same reason as in `QuestionPopup::Answer`: assigning to a function while it
    // runs would destroy it under its own feet.
    if (const Action callback = OnOKClickCallback) {
        callback();
    }
    Hide();
}

void ExamplePopup::Show(std::string_view contentText) {
    content->SetText(contentText);
    BasePopup::Show();
}

// The three values are accepted and ignored; a popup made from this one would put them to use.
void TemplatePopup::Show(const std::any&, const std::any&, const std::any&, bool overlay) {
    BasePopup::Show({}, overlay);
}

void LosePopup::Show(int score, bool overlay) {
    yourScore->SetText(Grouped(score));
    BasePopup::Show({}, overlay);
}

void AboutUs::Show() {
    ItemManager::isHome = false;
    BasePopup::Show();
}

// Filled in once, since neither the version nor the identifier depends on the call to `Show`.
void AboutUs::OnFirstFrame() {
    // Only the caption. The identifier itself goes into the input field below.
    deviceId->SetText("Device ID: ");
    gameVersion->SetText("Version: " + Progress::BUILD_VERSION.Get());
    deviceIdInput->SetText(Device::Id());
}
