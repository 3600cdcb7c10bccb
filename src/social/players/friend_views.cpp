/*
 * Shows friends as a panel of five slots or as a single list row, and both open a profile through
 * UIFriendLeaderboard::Show. The panel is reached through the static current, which its first
 * frame sets, so GroupFriendsView::Show does nothing before that. The row copies its friend out of
 * GAMESTATE::friends once, on its first frame: top must be set by then, and later changes to the
 * list do not reach it.
 */
#include "social/players/friend_views.h"

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/motion/tween.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/pictures/picture_path.h"
#include "social/players/ui_profile_friend.h"
#include "social/players/user_display.h"

void UIFriendLeaderboard::Show(const User& user, Sprite avatar, bool, std::string_view rankGlobal,
                               std::string_view rankCountry) {
    // The profile corrects the record it shows; the caller's copy stays as it is.
    shown = user;
    UIProfileFriend::Show(shown, std::move(avatar), rankGlobal, rankCountry);
}

namespace {

constexpr float EMPTY_SLOT_ALPHA = 0.3f;

}  // namespace

void GroupFriendsView::Show(const std::vector<User>& shown) {
    if (current) {
        current->ShowList(shown);
    }
}

void GroupFriendsView::OnFirstFrame() {
    current = *this;
    friends.clear();
    // The first slot's sprite, as the scene has it, becomes the picture of every empty slot, and
    // the panel's starting x is where Hide slides it back to. Both are read here, before ShowList
    // can change them.
    defaultAvatar = avataList[0]->sprite;
    savePosition = panel->LocalPosition().x;
    panel->SetActive(false);
    btnClose->onClick.Add(*this, &GroupFriendsView::Hide);
    for (int slot = 0; slot < SLOTS; ++slot) {
        listFriend[slot]->onClick.Add(*this, [this, slot] { OpenProfile(slot + 1); });
    }
}

void GroupFriendsView::ShowList(const std::vector<User>& shown) {
    friends = shown;
    checkShow = true;
    // A Hide less than half a second ago still has its switch-off pending, which would turn the
    // reopened panel off.
    CancelScheduled("hidden");
    panel->SetActive(true);
    Tween::LocalMoveX(*panel, 0, SLIDE_SECONDS).SetEase(Ease::OutQuad);
    for (int slot = 0; slot < SLOTS; ++slot) {
        const bool filled = slot < std::ssize(friends);
        // Pictures come through the picture step, which has no service; the slot keeps its own.
        if (!filled) {
            avataList[slot]->sprite = defaultAvatar;
        }
        avataList[slot]->color = Color::WHITE.WithAlpha(filled ? 1 : EMPTY_SLOT_ALPHA);
        names[slot]->SetText(filled ? UserDisplay::ProfileName(friends[slot].n) : "");
    }
}

void GroupFriendsView::Hide() {
    PlayClick();
    Tween::LocalMoveX(*panel, savePosition, SLIDE_SECONDS).SetEase(Ease::OutQuad);
    // The wait of 0.5 s outlasts the 0.3 s slide, so the panel is not switched off while it is
    // still moving.
    Schedule("hidden", HIDDEN_SECONDS, [this] {
        checkShow = false;
        panel->SetActive(false);
    });
}

void GroupFriendsView::OpenProfile(int number) {
    // Catches clicks on empty slots: with three friends shown, numbers 4 and 5 end here.
    if (number < 1 || number > std::ssize(friends)) {
        return;
    }
    UIFriendLeaderboard::Show(friends[number - 1], avataList[number - 1]->sprite, false, "--",
                              "--");
}

void UserFrFacebook::OnFirstFrame() {
    btnShowProfile->onClick.Add(*this, &UserFrFacebook::ClickShowProFile);
    // A row with no friend at its place keeps the texts and sprites that the scene gave it.
    if (top < 1 || top > std::ssize(GAMESTATE::friends)) {
        return;
    }
    user = GAMESTATE::friends[top - 1];
    txtTop->SetText(fmt::to_string(top));
    ShowUser();
}

void UserFrFacebook::ShowUser() {
    // Without the empty check, a record with no id would pass for the player's own while user_id
    // is empty too.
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
        // A medal number past the end of the list takes the last sprite. The empty check above is
        // needed because size() - 1 would wrap around at zero.
        medal->sprite = typeMedal[std::clamp<std::size_t>(badge.medal, 0, typeMedal.size() - 1)];
    }
    for (int star = 0; star < PVP_STARS; ++star) {
        // A badge with 2 stars lights stars 0 and 1 and leaves star 2 unlit.
        stars[star]->sprite = star < badge.stars ? activeStar : unActiveStar;
    }
    Log::Info("{}", PicturePath::Getpicture(user.k));
    Log::Info("LoadFriendImg: No Texture returned {}", user.k);
}

void UserFrFacebook::ClickShowProFile() {
    PlayClick();
    UIFriendLeaderboard::Show(user, avatar->sprite, false, "--", "--");
}
