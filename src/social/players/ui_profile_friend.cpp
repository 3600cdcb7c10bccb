/*
 * Fills a friend's profile from a player record, in two forms: a popup for User and a world-space
 * view for the older Friends. Both pass the record through the same UserDisplay rules. The popup
 * is filled before it shows. The view needs an instance placed in the scene, which registers
 * itself in current on its first frame; until then its Show does nothing.
 */
#include "social/players/ui_profile_friend.h"

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "core/widgets/image_change.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/players/user_display.h"

// This form does not touch the picture or the two ranks; the other one sets them.
void UIProfileFriend::Show(User& friendRecord) {
    UIProfileFriend& popup = Instance();
    popup.Fill(friendRecord);
    popup.BasePopup::Show();
}

void UIProfileFriend::Show(User& friendRecord, Sprite avatar, std::string_view rankGlobal,
                           std::string_view rankCountry) {
    UIProfileFriend& popup = Instance();
    popup.Fill(friendRecord);
    // An empty sprite leaves the picture that the popup already has.
    if (avatar) {
        popup.imgAvatar->sprite = std::move(avatar);
    }
    popup.txtRankGlobal->SetText(rankGlobal);
    popup.txtRankCountry->SetText(rankCountry);
    popup.BasePopup::Show();
}

void UIProfileFriend::OnFirstFrame() {
    btnClose->onClick.Add(*this, [this] {
        PlayClick();
        Hide();
    });
}

void UIProfileFriend::Fill(User& friendRecord) {
    txtName->SetText(UserDisplay::ProfileName(friendRecord.n));
    txtEndless->SetText(UserDisplay::EndlessWave(friendRecord.b));
    txtCampaign->SetText(fmt::to_string(friendRecord.c));
    // Keep this ahead of Power: the record's best ship is corrected in place, and Power reads the
    // same h.
    const int ship = UserDisplay::BestShip(friendRecord.h);
    // Ship 1 takes sprite 0. A number past the end of the list leaves the sprite as it was.
    if (ship >= 1 && ship <= std::ssize(listSpaceship)) {
        imgSpaceship->sprite = listSpaceship[ship - 1];
    }
    txtLimit->SetText(fmt::to_string(UserDisplay::Limit(friendRecord.f)));
    txtPower->SetText(fmt::to_string(UserDisplay::Power(friendRecord.g, friendRecord.h)));
    txtCombat->SetText(UserDisplay::CombatPower(friendRecord.e));
}

void ProfileFriendView::Show(const Friends& friendRecord) {
    if (!current) {
        return;
    }
    current->checkShow = true;
    Tween::LocalMoveY(current->Object(), 0, SLIDE_SECONDS).SetEase(Ease::OutQuad);
    current->Fill(friendRecord);
}

void ProfileFriendView::OnFirstFrame() {
    current = *this;
    // Close puts the view back at this height. No slide can have moved it yet, since Show reaches
    // a view only through current.
    savePosition = Object().LocalPosition().y;
    btnClose->onClick.Add(*this, &ProfileFriendView::Close);
}

// Takes the record by value, so a correction of the best ship stays in this copy and the caller's
// record is unchanged.
void ProfileFriendView::Fill(Friends friendRecord) {
    txtName->SetText(UserDisplay::ProfileName(friendRecord.name));
    txtEndless->SetText(UserDisplay::EndlessWave(friendRecord.highWaveEndless));
    txtCampaign->SetText(fmt::to_string(friendRecord.level));
    const int ship = UserDisplay::BestShip(friendRecord.bestSpaceship);
    if (spaceship) {
        spaceship->ChangeImage(ship - 1);
    }
    txtLimit->SetText(fmt::to_string(UserDisplay::Limit(friendRecord.limit)));
    txtPower->SetText(
        fmt::to_string(UserDisplay::Power(friendRecord.power, friendRecord.bestSpaceship)));
    txtCombat->SetText(UserDisplay::CombatPower(friendRecord.combatPower));
}

void ProfileFriendView::Close() {
    Vector2 place = Object().LocalPosition();
    // Only y goes back, in one jump rather than a slide; x stays as it is.
    place.y = savePosition;
    Object().SetLocalPosition(place);
    Schedule("hidden", HIDDEN_SECONDS, [this] { checkShow = false; });
}
