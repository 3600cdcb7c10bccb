// The chat panel that slides over a menu: the chat window and the friend list, opened by a button
// and closed by a button or the back key. Its first opening on a screen connects the chat.
#pragma once

#include "engine/scene/component.h"

class Animator;
class Button;
class Group;
class Toggle;
class ToggleGroup;
class UIChannelManager;
class UIFriendManager;

enum class ScreenLocate { Home, Multiplayer, Clan };

class ChatPanelManager final : public Component {
public:
    static constexpr std::string_view SHOW_ANIMATION = "ChatShowAnimation";
    static constexpr std::string_view HIDE_ANIMATION = "ChatHideAnimation";

    /// The panel made last, while its screen lasts.
    static Ref<ChatPanelManager> Instance();

    ScreenLocate screenLocate = ScreenLocate::Home;
    Ref<ToggleGroup> chatToggleGroup;
    Ref<SceneObject> transparent;
    Ref<Button> hideButton;
    Ref<Button> showButton;
    Ref<Animator> animator;
    /// The sliding sheet, which takes taps only while it is shown.
    Ref<Group> sheet;
    Ref<SceneObject> chatWindow;
    Ref<SceneObject> friendWindow;
    Ref<Toggle> chatTab;
    Ref<Toggle> friendTab;
    Ref<UIChannelManager> ChannelManager;
    Ref<UIFriendManager> FriendManager;
    bool isFirstRequest = true;
    bool isShowed = false;

    void OnClickShow();
    void Show();
    void OnHideClick();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Reveal();
    void ShowPart(bool chat);

    static inline Ref<ChatPanelManager> instance;
};
