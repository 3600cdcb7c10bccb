#include "social/players/friend_views.h"

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/pictures/picture_path.h"
#include "social/players/user_display.h"

void UIFriendLeaderboard::Show(const User&, Sprite, bool, std::string_view, std::string_view) {}

void GroupFriendsView::Show(const std::vector<User>&) {}

void UserFrFacebook::OnFirstFrame() {
    btnShowProfile->onClick.Add(*this, &UserFrFacebook::ClickShowProFile);
    if (top < 1 || top > std::ssize(GAMESTATE::friends)) {
        return;
    }
    user = GAMESTATE::friends[top - 1];
    txtTop->SetText(fmt::to_string(top));
    ShowUser();
}

void UserFrFacebook::ShowUser() {
    if (!user.k.empty() && user.k == GAMESTATE::user_id) {
        border->sprite = UserBorder;
    }
    name->SetText(UserDisplay::ProfileName(user.n));
    Level->SetText(fmt::to_string(user.c));
    Star->SetText(fmt::to_string(user.d));
    EndLess->SetText(fmt::to_string(user.b));
    txtVip->SetText(UserDisplay::VipLabel(user.vip, false));
    const UserDisplay::Badge badge = UserDisplay::BadgeOf(user.pvpPoint);
    if (!typeMedal.empty()) {
        medal->sprite = typeMedal[std::clamp<std::size_t>(badge.medal, 0, typeMedal.size() - 1)];
    }
    for (int star = 0; star < PVP_STARS; ++star) {
        stars[star]->sprite = star < badge.stars ? activeStar : unActiveStar;
    }
    Log::Info("{}", PicturePath::Getpicture(user.k));
    Log::Info("LoadFriendImg: No Texture returned {}", user.k);
}

void UserFrFacebook::ClickShowProFile() {
    PlayClick();
    UIFriendLeaderboard::Show(user, avatar->sprite, false, "--", "--");
}
