/*
 * Compares the typed gift code with the configured one and swaps the prompt for the error when
 * they differ.
 */
#include "rewards/awards/gift_code_popups.h"

#include "core/profile/stored.h"
#include "engine/platform/config.h"
#include "engine/platform/log.h"
#include "engine/ui/text_input.h"

namespace {

constexpr StoredFlag CODE_USED{"FirtTimeGiftCode"};

}  // namespace

void UIDialogGiftCode::checkcode() {
    if (!action) {
        return;
    }
    if (IsEr) {
        Hide();
        return;
    }
    const std::string code = Config::GetString("gifts.code");
    // Without the first test, an empty field would match a code that is not set.
    if (!code.empty() && _InputFiled->GetText() == code && !CODE_USED.Get()) {
        action = false;
        return;
    }
    Log::Info("Callback false");
    FillText->SetActive(false);
    TextEr->SetActive(true);
    IsEr = true;
}
