#include "social/players/friend_views.h"

void UIFriendLeaderboard::Show(const User&, Sprite, bool, std::string_view, std::string_view) {}
void GroupFriendsView::Show(const std::vector<User>&) {}
