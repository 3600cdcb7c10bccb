#include "community/chat/chat_panel_manager.h"

#include "community/chat/chat_handler.h"
#include "community/chat/chat_keys.h"
#include "community/chat/ui_channel_manager.h"
#include "community/chat/ui_chat_channel.h"
#include "community/friends/ui_friend_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "engine/ui/toggle.h"
#include "social/login/ui_input_name.h"

Ref<ChatPanelManager> ChatPanelManager::Instance() {
    return instance;
}

void ChatPanelManager::OnCreate() {
    ChatKeys::ON_CLAN_SCREEN.Set(screenLocate == ScreenLocate::Clan);
    if (!ChannelManager) {
        ChannelManager = Scenes::FindFirst<UIChannelManager>(Search::IncludeInactive);
    }
    if (!FriendManager) {
        FriendManager = Scenes::FindFirst<UIFriendManager>(Search::IncludeInactive);
    }
    instance = *this;
    hideButton->onClick.Add(*this, &ChatPanelManager::OnHideClick);
    showButton->onClick.Add(*this, &ChatPanelManager::OnClickShow);
    chatTab->onValueChanged.Add(*this, [this](bool on) {
        if (on) {
            ShowPart(true);
        }
    });
    friendTab->onValueChanged.Add(*this, [this](bool on) {
        if (on) {
            ShowPart(false);
        }
    });
}

void ChatPanelManager::OnDestroy() {
    ChatKeys::ON_CLAN_SCREEN.Set(false);
}

void ChatPanelManager::OnClickShow() {
    PlayClick();
    // A connection lost since the last opening is made again, and so is one that still has the
    // clan that the player has joined or left since.
    const ChatHandler& chat = ChatHandler::Instance();
    if (!isFirstRequest && chat.IsConnected() && chat.IsClanCurrent()) {
        Reveal();
        return;
    }
    // Other players know the player by name, so the chat asks for one first.
    UIInputName::EnsureName(BoundTo(*this, [this] {
        ChatHandler::Instance().QuickConnect(
            true, BoundTo(*this, [this](bool success) { isFirstRequest = !success; }));
    }));
}

void ChatPanelManager::Show() {
    chatWindow->SetActive(true);
    ShowPart(chatTab->IsOn());
    if (ChannelManager) {
        ChannelManager->LoadStart();
    }
    if (FriendManager) {
        FriendManager->InstanceAllFriendList(ChatHandler::Instance().FriendList());
    }
    Reveal();
}

void ChatPanelManager::Reveal() {
    isShowed = true;
    // Above whatever the screen added after the panel, such as its top bar.
    Object().SetSiblingIndex(Object().Parent()->ChildCount() - 1);
    transparent->SetActive(true);
    sheet->blocksTaps = true;
    showButton->Object().SetActive(false);
    animator->Play(SHOW_ANIMATION);
}

void ChatPanelManager::OnHideClick() {
    isShowed = false;
    PlayClick();
    transparent->SetActive(false);
    sheet->blocksTaps = false;
    showButton->Object().SetActive(true);
    animator->Play(HIDE_ANIMATION);
}

void ChatPanelManager::ShowPart(bool chat) {
    // The chat window stays switched on, so that what arrives meanwhile still reaches its views.
    chatWindow->Get<Group>()->SetAlpha(chat ? 1 : 0);
    chatWindow->Get<Group>()->blocksTaps = chat;
    friendWindow->SetActive(!chat);
}
