// The game's front to the cloud database. No database is connected, so nothing ever arrives.
// TODO(social): the other hand-over points.
#pragma once

#include "core/singletons/singleton.h"

class FirebaseManager final : public TSingleton<FirebaseManager> {
public:
    /// Asks for the event's leaderboard.
    void GetTopEvent();
};
