// The popup of the world boss's leaderboard.
// TODO(social): the popup. Until then asking for it shows nothing.
#pragma once

class UiLeadeboardEndLess {
public:
    static void Show();
};
