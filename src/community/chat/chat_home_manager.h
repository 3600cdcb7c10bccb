// A small screen where a chatter picks the name to chat under.
#pragma once

#include "engine/scene/component.h"

class Button;
class TextInput;

class ChatHomeManager final : public Component {
public:
    Ref<TextInput> inputFieldUsername;
    Ref<Button> connectButton;

    /// Keeps the typed name, unless nothing was typed.
    void OnConnectClick();

    void OnCreate() override;
};
