/*
 * Runs the leaderboard screen: it hands player lists from GAMESTATE to the rows, switches between
 * the global and country tabs, and shows rank and country. LoadRows gives a row its list and place
 * and then switches it on; the first OnEnable makes the row look up its record and write it out.
 * That order matters, because the row marks itself as shown even if it found no record. The own
 * row takes its record from GAMESTATE::Us instead and shows itself again after a login.
 */
#include "social/leaderboards/manager_leader_board.h"

#include <fmt/format.h>

#include "community/clans/clan_keys.h"
#include "core/profile/progress.h"
#include "core/profile/purchases.h"
#include "core/profile/standing.h"
#include "core/sound/sound_manager.h"
#include "core/state/game_state.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/map/level_item.h"
#include "kit/buttons.h"
#include "shop/analytics/fb_manager.h"
#include "social/flags/flag_manager.h"
#include "social/pictures/picture_path.h"
#include "social/players/user_display.h"
#include "social/share/share.h"

void NewLeaerBoard::Assign(std::vector<User>& users, int place) {
    // Only a pointer is kept, so the list has to outlive the row; Record looks the entry up anew
    // each time.
    list = &users;
    index = place;
    topUser = place;
}

User* NewLeaerBoard::Record() const {
    if (CurrentUser) {
        return &GAMESTATE::Us;
    }
    // The bounds are tested on each call because the list may have become shorter since Assign.
    return list && index >= 0 && index < std::ssize(*list) ? &(*list)[index] : nullptr;
}

void NewLeaerBoard::OnCreate() {
    if (btnAvatar) {
        btnAvatar->onClick.Add(*this, [] { PlayClick(); });
    }
    if (btnClanAvatar) {
        btnClanAvatar->onClick.Add(*this, [] { PlayClick(); });
    }
    if (loginFB) {
        loginFB->onClick.Add(*this, &NewLeaerBoard::ClickLogin);
    }
}

void NewLeaerBoard::OnEnable() {
    // Later switches, such as a change of tab, leave the texts as they are.
    if (!shown) {
        shown = true;
        Show();
    }
}

namespace {

/// The player's own figures from the profile, for the own row while no board service has sent
/// the player's record: a cleared level must not show as no name and nothing done.
User OwnFigures(User user) {
    user.n = Identity::NAME.Get();
    user.c = Progress::LEVEL.GetOr(1);
    user.d = LevelItem::CampaignStars();
    user.b = EndlessProgress::HIGHEST_WAVE.GetOr(0);
    user.vip = VipStatus::LEVEL.GetOr(0);
    return user;
}

}  // namespace

void NewLeaerBoard::Show() {
    const User* record = Record();
    if (!record) {
        return;
    }
    // A name or an id is enough to count the record as sent. Without either, the own row shows
    // profile figures put into a copy, so GAMESTATE::Us stays unchanged.
    const bool sent = !record->n.empty() || !record->k.empty();
    const User user = CurrentUser && !sent ? OwnFigures(*record) : *record;
    const Sprite country = FlagManager::Instance().GetCountryFlag(user.idCountry);
    // A country that the flag table lacks gives an empty sprite, and the picture is hidden rather
    // than left on its placeholder.
    flag->Object().SetActive(static_cast<bool>(country));
    flag->sprite = country;
    txtName->SetText(UserDisplay::ProfileName(user.n));
    txtLevel->SetText(fmt::to_string(user.c));
    txtStar->SetText(fmt::to_string(user.d));
    txtEndless->SetText(UserDisplay::EndlessWave(user.b));
    txtVip->SetText(UserDisplay::VipLabel(user.vip, CurrentUser));
    if (CurrentUser) {
        if (loginFB) {
            // The login button is offered only while the record has no id.
            loginFB->Object().SetActive(user.k.empty());
        }
        ShowOwnClan();
    } else {
        ShowBadge(user);
        if (txtTop && topUser >= 0) {
            // Places count from 0, so the first entry reads "1".
            txtTop->SetText(fmt::to_string(topUser + 1));
        }
        ShowClan(user);
    }
    if (!user.k.empty()) {
        Setimagewithid(user.k);
    }
}

void NewLeaerBoard::ShowOwnClan() {
    const std::string clan = ClanKeys::CLAN_NAME.Get();
    const bool hasClan = !clan.empty();
    clanAvatar->Object().SetActive(hasClan);
    clanName->Object().SetActive(hasClan);
    if (hasClan) {
        clanAvatar->sprite = GAMESTATE::Instance().GetAvatarClan(
            ClanKeys::CLAN_AVATAR.GetOr(0), ClanKeys::CLAN_AVATAR_VIP.GetOr(0));
        clanName->SetText(clan);
    }
}

void NewLeaerBoard::ShowClan(const User& user) {
    const bool hasClan = !user.clanName.empty();
    // In this layout the picture's parent is the clan button, so the button disappears with it.
    // The name label stays on with the empty text it was built with.
    if (SceneObject* holder = clanAvatar->Object().Parent()) {
        holder->SetActive(hasClan);
    }
    if (hasClan) {
        clanAvatar->sprite =
            GAMESTATE::Instance().GetAvatarClan(user.clanAvatar, user.clanAvatarVip);
        clanName->SetText(user.clanName);
    }
}

void NewLeaerBoard::ShowBadge(const User& user) {
    const UserDisplay::Badge badge = UserDisplay::BadgeOf(user.pvpPoint);
    if (!typeMedal.empty()) {
        // A medal number past the last picture takes the last one: with 5 pictures, 7 becomes 4.
        // The test for an empty list keeps size() - 1 from wrapping round.
        medal->sprite = typeMedal[std::clamp<std::size_t>(badge.medal, 0, typeMedal.size() - 1)];
    }
    for (int star = 0; star < PVP_STARS && star < badge.stars; ++star) {
        stars[star]->sprite = activeStar;
    }
}

void NewLeaerBoard::ClickLogin() {
    PlayClick();
    // Hidden at once so that it cannot be pressed again while the login runs; Show brings it back
    // if the record still has no id.
    loginFB->Object().SetActive(false);
    FBManager::OnLoginClick(BoundTo(*this, [this](bool) {
        if (User* record = Record()) {
            record->n = GAMESTATE::name;
            record->k = GAMESTATE::user_id;
        }
        Show();
    }));
}

std::string NewLeaerBoard::Setimagewithid(std::string_view id) {
    const std::string path = PicturePath::Getpicture(id);
    Log::Info("{}", path);
    Log::Info("LoadFriendImg: No Texture returned {}", id);
    return path;
}

void ManagerLeaderBoard::OnFirstFrame() {
    btnShare->onClick.Add(*this, &ManagerLeaderBoard::ClickShare);
    SoundManager::Instance().PlayMusic(GAMESTATE::MUSIC_GAMEPLAY1, true);
    Country->SetText(FlagManager::Instance().GetMyContryName());
    OrderFriends(GAMESTATE::friends);
    LoadRows(GAMESTATE::USall, ListGloabal);
    txtRank->SetText(GAMESTATE::rankGlobal);
    // The untouched positions are kept here, before any scrolling, so that Select can return a
    // list to its top.
    start_ponit_all = srcall->content->Object().LocalPosition();
    start_ponit_fr = srcfr->content->Object().LocalPosition();
}

void ManagerLeaderBoard::OrderFriends(std::vector<User>& friends) {
    // Level 12 with wave 30 gives 12030 and beats level 11 with wave 900, which gives 11900. The
    // level decides as long as waves stay below 1000.
    const auto key = [](const User& user) { return user.c * 1000 + user.b; };
    for (std::size_t i = 0; i + 1 < friends.size(); ++i) {
        for (std::size_t j = i + 1; j < friends.size(); ++j) {
            if (key(friends[i]) < key(friends[j])) {
                std::swap(friends[i], friends[j]);
            }
        }
    }
}

void ManagerLeaderBoard::LoadRows(std::vector<User>& users, std::vector<Ref<NewLeaerBoard>>& rows) {
    if (!rows.empty()) {
        if (SceneObject* note =
                rows.front()->Object().Parent()->Parent()->Parent()->Find("empty")) {
            note->SetActive(users.empty());
        }
    }
    // 63 players fill 50 rows and 12 players fill 12. Rows beyond that number are not switched off
    // here.
    const int shown = std::min<int>(ROWS, static_cast<int>(std::min(users.size(), rows.size())));
    for (int i = 0; i < shown; ++i) {
        rows[i]->Assign(users, i);
        rows[i]->Object().SetActive(true);
    }
}

void ManagerLeaderBoard::ButtonGloabal() {
    Select(true);
}

void ManagerLeaderBoard::ButtonFre() {
    Select(false);
}

void ManagerLeaderBoard::Select(bool globalTab) {
    PlayClick();
    GLOBLA->SetActive(globalTab);
    FRE->SetActive(!globalTab);
    // The one rank text serves both tabs, so it changes with them.
    txtRank->SetText(globalTab ? GAMESTATE::rankGlobal : GAMESTATE::rankCountry);
    Kit::SetTabSelected(*global, globalTab);
    Kit::SetTabSelected(*Fre, !globalTab);
    if (globalTab) {
        srcall->content->Object().SetLocalPosition(start_ponit_all);
        LoadRows(GAMESTATE::USall, ListGloabal);
    } else {
        // The country list is loaded only when its tab is chosen, so its rows first show at that
        // moment.
        srcfr->content->Object().SetLocalPosition(start_ponit_fr);
        LoadRows(GAMESTATE::UScontry, ListFre);
    }
}

void ManagerLeaderBoard::ClickShare() {
    PlayClick();
    Share::Instance().ShareScreenshotWithText(Share::WithLink(Share::RANKING_TEXT));
}
