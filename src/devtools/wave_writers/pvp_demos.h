// Two test screens of the match flow, each the room callback of its scene: one starts a fixed
// quick-play match and follows the flow's events, the other reports its waiting room as loaded.
#pragma once

#include "pvp/protocol/pvp_callbacks.h"

class PvPQuickPlayDemo final : public PvPRoomMonoBehaviour {
public:
    static constexpr int ROOM_FILTER = 4;
    static constexpr int PLAYERS = 2;
    static constexpr int BET = 100;

    void OnFirstFrame() override;
    void OnClickQuickPlay();
    void OnGameFlowEvent(PvPGameFlowEvent eventType) override;
};

class PvPWaitRoomDemo final : public PvPRoomMonoBehaviour {
public:
    void OnFirstFrame() override;
};
