/*
 * Builds the leaderboard screen: two tabs with a page of rows each, the player's own row, and a
 * foot with rank, country and buttons. AddRow makes both kinds of row and fills the references
 * that NewLeaerBoard writes to when it shows a record. The rows start switched off and without
 * data; ManagerLeaderBoard assigns records and switches them on. The page and list called Fre
 * belong to the country tab.
 */
#include <fmt/format.h>

#include "core/screens/screens.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "home/screen/menu_scene.h"
#include "social/leaderboards/manager_leader_board.h"
#include "social/login/login_popups.h"
#include "social/players/user_display.h"
#include "social/social_builders.h"

namespace {

constexpr float WIDTH = 672;
constexpr float ROW_HEIGHT = 132;
constexpr float OWN_HEIGHT = 132;
constexpr float TAB_HEIGHT = 84;
constexpr int AVATARS = 8;

Text& AddFigure(SceneObject& row, std::string_view name, float x, Sprite icon) {
    return Kit::AddAmount(row, name, Spot::BottomLeft(x, 10, 112, 36), std::move(icon));
}

// The own row has no place number, medal or stars but a login button, and a list row is the other
// way round. NewLeaerBoard::Show branches on CurrentUser in the same way, so a part moved from one
// kind to the other needs a change there too.
NewLeaerBoard& AddRow(SceneObject& parent, std::string_view name, const Spot& spot, bool own,
                      int place) {
    SceneObject& box =
        Kit::AddPanel(parent, name, spot, own ? Surface::SelectedCard : Surface::Card);
    auto& row = box.Add<NewLeaerBoard>();
    row.CurrentUser = own;
    // List rows leave 64 units for the place number, which ends at 4 + 56 = 60.
    const float left = own ? 16 : 64;
    if (!own) {
        row.txtTop = Kit::AddLabel(box, "txtTop", Spot::Left(4, 0, 56, 50), {}, Voice::Value);
    }
    Button& avatar = Kit::AddBareButton(box, "btnAvatar", Spot::Left(left, 4, 92, 92));
    row.btnAvatar = avatar;
    // The eight pictures repeat down the list: place 0 and place 8 both get pilot1, place 7 gets
    // pilot8.
    row.avatar = Kit::AddPicture(avatar.Object(), "avatar", Spot::Fill(),
                                 fmt::format("avatars/pilot{}", place % AVATARS + 1));
    // The flag starts 56 units into the 92 wide avatar and so overlaps its edge.
    row.flag =
        Kit::AddPicture(box, "flag", Spot::BottomLeft(left + 56, 8, 45, 30), "flags/unknown");
    const float text = left + 110;
    row.txtName = Kit::AddLabel(box, "txtName", Spot::TopLeft(text, -8, 250, 40), {}, Voice::Value,
                                Anchor::LEFT);
    // A player's name is shown as typed, without reading markup in it, and stays on one line.
    row.txtName->richText = false;
    row.txtName->wrap = false;
    row.txtVip =
        Kit::AddLabel(box, "txtVip", Spot::TopLeft(text + 256, -10, 90, 36), {}, Voice::Tag);
    row.txtVip->color = Theme::GOLD;

    SceneObject& clan = Kit::AddBox(box, "clan", Spot::TopLeft(text - 8, -46, 250, 44));
    Button& clanButton = Kit::AddBareButton(clan, "btnClanAvatar", Spot::Left(-14, 0, 72, 72));
    row.btnClanAvatar = clanButton;
    row.clanAvatar =
        Kit::AddPicture(clanButton.Object(), "clanAvatar", Spot::Sized(36, 36), "avatars/clan1");
    row.clanName =
        Kit::AddLabel(clan, "clanName", Spot::Left(46, 0, 200, 34), {}, Voice::Note, Anchor::LEFT);
    row.clanName->richText = false;
    row.clanName->size = Theme::SMALL_TYPE;

    // The three figures stand 116 units apart, each 112 wide. In a list row they start at 174, so
    // the last ends at 174 + 232 + 112 = 518, clear of the stars on the right.
    row.txtLevel = AddFigure(box, "txtLevel", text, "icons/map");
    row.txtStar = AddFigure(box, "txtStar", text + 116, "ui/star_on");
    row.txtEndless = AddFigure(box, "txtEndless", text + 232, "icons/endless");
    // The own row ends here; its medal and stars stay unset, which holds because Show calls
    // ShowBadge for list rows only.
    if (own) {
        Button& login = Kit::AddButton(box, "loginFB", Spot::TopRight(-14, -12, 170, 76),
                                       "icons/user", Words("btn_login"));
        row.loginFB = login;
        return row;
    }
    row.medal = Kit::AddPicture(box, "medal", Spot::TopRight(-34, -10, 50, 60),
                                UserDisplay::MedalPictures().front());
    row.typeMedal = UserDisplay::MedalPictures();
    row.activeStar = "ui/star_on";
    row.unActiveStar = "ui/star_off";
    // The offsets from the right edge are -66, -40 and -14, so star 0 is the leftmost. All start
    // unlit, and ShowBadge only lights the earned ones.
    for (int star = 0; star < NewLeaerBoard::PVP_STARS; ++star) {
        row.stars[star] =
            Kit::AddPicture(box, fmt::format("star{}", star),
                            Spot::BottomRight(-66 + 26 * star, 12, 26, 26), "ui/star_off");
    }
    return row;
}

SceneObject& AddTabPage(SceneObject& screen, std::string_view name, Ref<ScrollView>& scroll,
                        std::vector<Ref<NewLeaerBoard>>& rows, bool global) {
    // The bottom inset of 132 + 150 = 282 units leaves room for the own row and the foot.
    SceneObject& page = Kit::AddPanel(
        screen, name,
        Spot::Fill({.top = MENU_HEADER_HEIGHT + TAB_HEIGHT, .bottom = OWN_HEIGHT + 150}));
    ScrollView& list = Kit::AddList(page, "list", Spot::Fill({.top = 12, .bottom = 12}), 8);
    scroll = list;
    for (int place = 0; place < ManagerLeaderBoard::ROWS; ++place) {
        NewLeaerBoard& row = AddRow(Kit::ContentOf(list), fmt::format("row{}", place + 1),
                                    Spot::Sized(WIDTH - 24, ROW_HEIGHT), false, place);
        row.Globla = global;
        // A row shows its record only the first time it is switched on, so it has to stay off
        // until LoadRows has assigned one.
        row.Object().SetActive(false);
        rows.emplace_back(row);
    }
    // LoadRows finds this label by the name "empty", climbing from a row to this page, so both the
    // name and the nesting matter.
    Kit::AddLabel(page, "empty", Spot::Centre(0, 0, 560, 90), Words("msg_board_empty"), Voice::Note)
        .Object()
        .SetActive(false);
    return page;
}

}  // namespace

void BuildLeaderBoard(SceneObject& scene) {
    SceneObject& screen = AddMenuScene(scene, BackType::MENU, "mission2").screen;
    AddMenuTitle(screen, Words("title_leaderboard"));
    auto& board = screen.Add<ManagerLeaderBoard>();

    SceneObject& tabs = Kit::AddRow(screen, "tabs", Spot::Top(0, -MENU_HEADER_HEIGHT, WIDTH, 72));
    board.global = Kit::AddTab(tabs, "global", Spot::Sized(330, 72), Words("social_global"));
    board.Fre = Kit::AddTab(tabs, "Fre", Spot::Sized(330, 72), Words("social_country"));
    // The global tab starts selected and the other page is hidden further down, matching the list
    // that ManagerLeaderBoard::OnFirstFrame loads first.
    Kit::SetTabSelected(*board.global, true);
    board.global->onClick.Add(board, &ManagerLeaderBoard::ButtonGloabal);
    board.Fre->onClick.Add(board, &ManagerLeaderBoard::ButtonFre);

    board.GLOBLA = AddTabPage(screen, "GLOBLA", board.srcall, board.ListGloabal, true);
    board.FRE = AddTabPage(screen, "FRE", board.srcfr, board.ListFre, false);
    board.FRE->SetActive(false);

    SceneObject& foot = Kit::AddBox(screen, "foot", Spot::Bottom(0, Theme::MARGIN, WIDTH, 130));
    SceneObject& rank = Kit::AddPanel(foot, "rank", Spot::Left(0, 0, 250, 104), Surface::Inset);
    Kit::AddLabel(rank, "rankHeading", Spot::TopLeft(18, -8, 260, 32), Words("txt_rank"),
                  Voice::Heading, Anchor::LEFT);
    board.txtRank = Kit::AddLabel(rank, "txtRank", Spot::BottomLeft(18, 8, 120, 54), "--",
                                  Voice::Title, Anchor::LEFT);
    board.Country = Kit::AddLabel(rank, "Country", Spot::BottomRight(-14, 12, 120, 40), {},
                                  Voice::Note, Anchor::RIGHT);
    Kit::AddIconButton(foot, "btnFriends", Spot::Left(264, 0, 96, 96), "icons/user", Tone::Blue)
        .onClick.Add(board, [] { UiInviteFr::Show(); });
    Kit::AddIconButton(foot, "btnInviteRewards", Spot::Left(372, 0, 96, 96), "icons/gift",
                       Tone::Blue)
        .onClick.Add(board, [] { UILoginFBReward::Show(); });
    // The share click is connected in ManagerLeaderBoard::OnFirstFrame, not here; connecting it
    // here as well would share twice.
    board.btnShare = Kit::AddButton(foot, "btnShare", Spot::Right(0, 0, 192, 104), "icons/share",
                                    Words("social_share"), Tone::Amber);
    board.us =
        AddRow(screen, "us", Spot::Bottom(0, Theme::MARGIN + 140, WIDTH, OWN_HEIGHT), true, 0);
}
