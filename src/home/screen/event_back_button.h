// Decides what the back key does in a scene. Each scene has one, with a `type` that names its
// behaviour; an on-screen back button calls `HandlerClick` too.
#pragma once

#include "core/singletons/singleton.h"

class EventBackButton final : public Singleton<EventBackButton> {
public:
    /// 0 to 18; with any other value the key does nothing.
    int type = 0;
    /// The battle's result is showing, so the key may leave the battle.
    bool endGameSuccess = false;

    void HandlerClick();
};
