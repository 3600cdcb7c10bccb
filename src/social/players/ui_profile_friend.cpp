#include "social/players/ui_profile_friend.h"

#include <fmt/format.h>

#include "core/sound/sound_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/players/user_display.h"

void UIProfileFriend::Show(User& friendRecord) {
    UIProfileFriend& popup = Instance();
    popup.Fill(friendRecord);
    popup.BasePopup::Show();
}

void UIProfileFriend::Show(User& friendRecord, Sprite avatar, std::string_view rankGlobal,
                           std::string_view rankCountry) {
    UIProfileFriend& popup = Instance();
    popup.Fill(friendRecord);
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
    const int ship = UserDisplay::BestShip(friendRecord.h);
    if (ship >= 1 && ship <= std::ssize(listSpaceship)) {
        imgSpaceship->sprite = listSpaceship[ship - 1];
    }
    txtLimit->SetText(fmt::to_string(UserDisplay::Limit(friendRecord.f)));
    txtPower->SetText(fmt::to_string(UserDisplay::Power(friendRecord.g, friendRecord.h)));
    txtCombat->SetText(UserDisplay::CombatPower(friendRecord.e));
}
