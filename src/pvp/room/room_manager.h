// The waiting room of a match. Its static side tells the rest of the game which league the player
// is in and what the match is worth.
// TODO(pvp): the waiting room itself.
#pragma once

#include <vector>

#include "core/inventory/inventory_types.h"
#include "engine/scene/component.h"

class RoomManager : public Component {
public:
    static inline bool isCanLeaveRoom = false;
    /// The rank points at stake in this match.
    static inline int winPointEnd = 0;
    static inline int losePointEnd = 0;

    /// The super league in a full-skill match, else the band of the player's combat power.
    static CPRange CalcCPRange();
    /// The room filters of a league; no league has any of its own.
    static std::vector<int> CalcDevideCPRange(bool isTwoPlayer, int range);
    /// The skin worn by a weapon type's ship; ships 9 and 10 have none.
    static int GetSkillSpaceShip(int typeBullIndex);
};
