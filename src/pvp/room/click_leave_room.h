// The waiting rooms' leave button, and the menus' room callback that loads the waiting room.
#pragma once

#include "engine/scene/component.h"
#include "pvp/protocol/pvp_callbacks.h"

class ClickLeaveRoom final : public Component {
public:
    void ClickLeave();
};

/// On the match menus: loads the waiting room that a request asks for.
class PvPModeManager final : public PvPRoomMonoBehaviour {
public:
    void OnGameFlowEvent(PvPGameFlowEvent eventType) override;
};
