// The chat panel that slides over a menu.
// TODO(chat): the panel. Until then no scene has one, and `Instance` is always absent.
#pragma once

#include "engine/scene/component.h"

class ChatPanelManager : public Component {
public:
    static Ref<ChatPanelManager> Instance();

    bool isShowed = false;

    void OnHideClick() { isShowed = false; }
};
