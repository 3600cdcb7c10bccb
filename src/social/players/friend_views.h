// The views of one friend's profile and of the friends who have reached a level.
// TODO(social): both views. Until then the player has no friends, and asking shows nothing.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "social/players/user.h"

class UIFriendLeaderboard {
public:
    static void Show(const User& user, Sprite avatar, bool isUser, std::string_view rankGlobal,
                     std::string_view rankCountry);
};

class GroupFriendsView {
public:
    static void Show(const std::vector<User>& friends);
};
