// The older leaderboard panel, with a tab of all players and one of friends.
// TODO(social): the panel. Until then both lists are empty, so there is nothing to fill.
#pragma once

#include "engine/scene/component.h"

class demo : public Component {
public:
    void loadlistall();
    void loadlistfre();
};
