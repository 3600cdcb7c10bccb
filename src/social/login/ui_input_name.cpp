/*
 * Takes a name from the player, stores it with a fresh local id and then runs the action that was
 * waiting for it. EnsureName either runs that action at once or parks it in the popup's single
 * onNamed slot, where a later request replaces an earlier one. ClickOk takes it out again once a
 * name has passed the checks.
 */
#include "social/login/ui_input_name.h"

#include "core/localization/tr.h"
#include "core/profile/standing.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "engine/ui/utf8.h"
#include "shop/analytics/fb_manager.h"
#include "social/players/player_identity.h"

void UIInputName::Show() {
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_DAILYTASK_START);
    Instance().BasePopup::Show();
}

void UIInputName::EnsureName(Action then) {
    if (HasName()) {
        if (then) {
            then();
        }
        return;
    }
    Show();
    Instance().onNamed = std::move(then);
}

bool UIInputName::HasName() {
    // A name that is stored but empty counts as none, so the popup still asks for one.
    return Identity::NAME.Exists() && !Identity::NAME.Get().empty();
}

std::string UIInputName::Name() {
    return Identity::NAME.Get();
}

std::string UIInputName::Id() {
    return Identity::ID.Get();
}

void UIInputName::OnFirstFrame() {
    btnOk->onClick.Add(*this, &UIInputName::ClickOk);
    btnFacebook->onClick.Add(*this, &UIInputName::ShowFacebook);
}

void UIInputName::ClickOk() {
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_CLICK_GETCOINDAILY);
    const std::string name = inputName->GetText();
    const int length = Utf8::Length(name);
    if (length == 0) {
        txtError->SetText(Tr("msg_your_name_must_enter_first"));
        return;
    }
    if (length < MIN_NAME_LENGTH) {
        txtError->SetText(Tr("msg_name_have_at_least_4"));
        return;
    }
    txtError->SetText("");
    GAMESTATE::user_id = PlayerIdentity::NewLocalId();
    Identity::ID.Set(GAMESTATE::user_id);
    Identity::NAME.Set(name);
    GAMESTATE::name = name;
    // Moved to a local first, so the action can run after Hide and stays whole whatever happens to
    // the slot meanwhile.
    Action then = std::move(onNamed);
    Hide();
    if (then) {
        then();
    }
}

void UIInputName::ShowFacebook() {
    SoundManager::Instance().PlaySoundUI(GAMESTATE::SOUND_CLICK_GETCOINDAILY);
    FBManager::OnLoginClick(BoundTo(*this, [this](bool) { Hide(); }));
}
