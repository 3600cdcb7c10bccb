/*
 * Offers the profile's name in the field when the screen is created, and stores what the field
 * holds when connect is clicked.
 */
#include "community/chat/chat_home_manager.h"

#include "community/chat/chat_keys.h"
#include "core/profile/standing.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"

void ChatHomeManager::OnCreate() {
    const std::string name = Identity::NAME.GetOr("");
    if (inputFieldUsername && !name.empty()) {
        inputFieldUsername->SetText(name);
    }
    if (connectButton) {
        connectButton->onClick.Add(*this, &ChatHomeManager::OnConnectClick);
    }
}

void ChatHomeManager::OnConnectClick() {
    // A missing field reads as empty, so nothing is stored.
    const std::string typed = inputFieldUsername ? inputFieldUsername->GetText() : std::string();
    if (!typed.empty()) {
        ChatKeys::CHAT_USERNAME.Set(typed);
    }
}
