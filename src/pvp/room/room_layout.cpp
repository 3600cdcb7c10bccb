// The three waiting rooms: cards for every seat, the league, the points at stake, the room code
// or the search, the stake and the way out.
#include <fmt/format.h>

#include "core/screens/menu_screen.h"
#include "core/screens/words.h"
#include "core/widgets/image_change.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/screen/menu_scene.h"
#include "kit/kit.h"
#include "pvp/pvp_builders.h"
#include "pvp/ranks/pvp_player_profile.h"
#include "pvp/room/click_leave_room.h"
#include "pvp/room/room_manager.h"

namespace {

constexpr int LEAGUES = 6;
constexpr int BADGES = 5;
constexpr int SHIP_TYPES = 10;

// Picture names count from 1 while the list counts from 0: "pvp/frame" with 5 gives pvp/frame1 to
// pvp/frame5, and frame 1 sits at index 0.
std::vector<Sprite> Numbered(std::string_view stem, int count) {
    std::vector<Sprite> sprites;
    for (int index = 1; index <= count; ++index) {
        sprites.emplace_back(fmt::format("{}{}", stem, index));
    }
    return sprites;
}

// Gives an image a set of pictures to change between and shows the first one. The set must not be
// empty, because its front is read at once.
ImageChange& Switcher(Image& image, std::vector<Sprite> sprites) {
    auto& change = image.Object().Add<ImageChange>();
    change.listSprite = std::move(sprites);
    change.tmp = image;
    // Read from the component's own list, since the parameter has been moved from by now.
    image.sprite = change.listSprite.front();
    return change;
}

// The unknown picture takes index 0, so that a ship's number is also its index in the list: ship 4
// is picture 4.
std::vector<Sprite> Avatars() {
    std::vector<Sprite> sprites{Sprite("pvp/unknown")};
    for (int ship = 1; ship <= SHIP_TYPES; ++ship) {
        sprites.push_back(ShipArt::Portrait(ship));
    }
    return sprites;
}

// One line of a card, with an icon and a fixed caption on the left. The label returned is the
// empty value on the right, which the profile keeps so that it can be filled later.
Text& AddFigure(SceneObject& card, std::string_view name, float y, const Caption& caption,
                Sprite icon) {
    SceneObject& row = Kit::AddBox(card, std::string(name) + "Row", Spot::Top(0, y, 250, 40));
    Kit::AddPicture(row, "icon", Spot::Left(0, 0, 34, 34), icon);
    Kit::AddLabel(row, "caption", Spot::Left(40, 0, 90, 36), caption, Voice::Note, Anchor::LEFT);
    return Kit::AddLabel(row, name, Spot::Right(0, 0, 120, 36), {}, Voice::Value, Anchor::RIGHT);
}

// Builds one seat from the top down, each part placed from the height of the one above. The
// compact form serves the four-player room and carries fewer figures. Views are stored in the
// profile as they are made, so a part left out here stays unset there.
PvPPlayerProfile& AddCard(SceneObject& parent, std::string_view name, const Spot& spot,
                          bool compact) {
    SceneObject& card = Kit::AddPanel(parent, name, spot, Surface::Card);
    auto& profile = card.Add<PvPPlayerProfile>();
    const float portrait = compact ? 84 : 170;
    SceneObject& face =
        Kit::AddBox(card, "face", Spot::Top(0, compact ? -12 : -24, portrait, portrait));
    profile.avata = Switcher(
        Kit::AddPicture(face, "avatar", Spot::Fill({10, 10, 10, 10}), "pvp/unknown"), Avatars());
    profile.rankLayout = Switcher(Kit::AddPicture(face, "frame", Spot::Fill(), "pvp/frame1"),
                                  Numbered("pvp/frame", BADGES));
    // On a small face the medal keeps to its corner and leaves the ship in sight.
    const Spot medal =
        compact ? Spot::BottomRight(-2, -4, 30, 34) : Spot::BottomRight(-12, -14, 56, 62);
    profile.medal = Switcher(Kit::AddPicture(face, "medal", medal, "pvp/badge1"),
                             Numbered("pvp/badge", BADGES));
    profile.flagCountry = Kit::AddPicture(card, "flagCountry", Spot::TopLeft(12, -12, 48, 32), {});
    // Hidden at first, as it has no picture yet.
    profile.flagCountry->Object().SetActive(false);
    // The top of the star row, measured down from the card's top edge: -30 - 170 = -200 on a full
    // card and -18 - 84 = -102 on a compact one.
    const float below = (compact ? -18 : -30) - portrait;
    const float star = compact ? 28 : 34;
    SceneObject& stars = Kit::AddRow(card, "stars", Spot::Top(0, below, 3 * star + 8, star), 4);
    for (int index = 0; index < 3; ++index) {
        Image& picture = Kit::AddPicture(stars, fmt::format("star{}", index),
                                         Spot::Sized(star, star), "ui/star_off");
        profile.stars[index] = Switcher(picture, {Sprite("ui/star_on"), Sprite("ui/star_off")});
        // Picture 0 is an earned star; an empty seat has none.
        picture.sprite = "ui/star_off";
    }
    // The name goes just under the stars, at -200 - 34 - 4 = -238 on a full card and -102 - 28 - 4
    // = -134 on a compact one.
    const float nameY = below - star - 4;
    profile.nickname =
        Kit::AddLabel(card, "nickname", Spot::Top(0, nameY, 260, 40), "...", Voice::Value);
    // Names are shown exactly as they are spelled; with rich text on, a tag inside a name would
    // change how the label looks.
    profile.nickname->richText = false;
    // A compact card ends here, so its win and vip stay unset. Its last row starts at -134 - 80 =
    // -214 and is 40 high, which just fits into the card's 268.
    if (compact) {
        profile.pvpPoint =
            AddFigure(card, "pvpPoint", nameY - 42, Words("pvp_points"), "ui/star_on");
        profile.cp = AddFigure(card, "cp", nameY - 80, Words("pvp_power"), "icons/upgrade");
        return profile;
    }
    // The three rows start at -296, -350 and -404, so the last one ends at -444 inside a card 480
    // high.
    profile.cp = AddFigure(card, "cp", below - 96, Words("pvp_power"), "icons/upgrade");
    profile.win = AddFigure(card, "win", below - 150, Words("pvp_win_rate"), "icons/trophy");
    profile.pvpPoint = AddFigure(card, "pvpPoint", below - 204, Words("pvp_points"), "ui/star_on");
    profile.vip = Kit::AddLabel(card, "vip", Spot::TopRight(-10, -10, 90, 34), {}, Voice::Tag);
    profile.vip->color = Theme::GOLD;
    profile.vip->Object().SetActive(false);
    return profile;
}

// The number of players chooses the cards and their size; arena changes nothing but the title.
struct RoomLook {
    int players = 2;
    bool arena = false;
};

void AddLeague(SceneObject& screen, RoomManager& room) {
    SceneObject& band =
        Kit::AddPanel(screen, "league", Spot::Top(0, -MENU_HEADER_HEIGHT, 560, 96), Surface::Inset);
    room.imgLeagueIcon1 =
        Kit::AddPicture(band, "imgLeagueIcon1", Spot::Left(14, 0, 80, 80), "pvp/league1");
    room.imgLeagueIcon2 =
        Kit::AddPicture(band, "imgLeagueIcon2", Spot::Right(-14, 0, 80, 80), "pvp/league1");
    room.champions = Kit::AddLabel(band, "champions", Spot::Sized(360, 60), {}, Voice::Title);
    // League 1 is at index 0, which is why RoomManager takes one off the range before it looks up
    // an icon.
    room.sprLeague = Numbered("pvp/league", LEAGUES);
}

// The order of the cards is the order of the seats: RoomManager fills card n from player slot n.
// It also takes the number of cards as the size of the room, so a card added here changes the
// rules of the match as well as the screen.
void AddCards(SceneObject& screen, RoomManager& room, const RoomLook& look) {
    SceneObject& seats = Kit::AddBox(screen, "seats", Spot::Top(0, -320, 680, 560));
    if (look.players == 2) {
        room.playerProfiles.push_back(AddCard(seats, "player0", Spot::Left(0, 0, 300, 480), false));
        room.playerProfiles.push_back(
            AddCard(seats, "player1", Spot::Right(0, 0, 300, 480), false));
        Text& versus =
            Kit::AddLabel(seats, "versus", Spot::Sized(90, 80), Words("pvp_versus"), Voice::Banner);
        versus.size = 54;
        return;
    }
    // Raised a little, so that the points at stake stand clear of the lower cards.
    for (int seat = 0; seat < 4; ++seat) {
        // Seats 0 and 1 form the upper row, 2 and 3 the lower; even seats go left. Seat 2 lands at
        // (-172, -118). Cards 320 wide leave a gap of 24 between the columns, and the rows are 276
        // apart for cards 268 high.
        const float x = seat % 2 == 0 ? -172 : 172;
        const float y = seat < 2 ? 158 : -118;
        room.playerProfiles.push_back(
            AddCard(seats, fmt::format("player{}", seat), Spot::Centre(x, y, 320, 268), true));
    }
}

void AddStakes(SceneObject& screen, RoomManager& room) {
    SceneObject& points = Kit::AddBox(screen, "points", Spot::Top(0, -852, 640, 50));
    room.winPoint = Kit::AddLabel(points, "winPoint", Spot::Left(0, 0, 300, 48), {}, Voice::Value);
    room.winPoint->color = Theme::GOOD;
    room.losePoint =
        Kit::AddLabel(points, "losePoint", Spot::Right(0, 0, 300, 48), {}, Voice::Value);
    room.losePoint->color = Theme::DANGER;

    // Shown only once the room is full, in the place of the waiting words under the code.
    SceneObject& bet =
        Kit::AddPanel(screen, "betAmoutObj", Spot::Bottom(0, 154, 360, 60), Surface::Inset);
    room.betAmoutObj = bet;
    Kit::AddLabel(bet, "caption", Spot::Left(18, 0, 140, 44), Words("pvp_stake"), Voice::Note,
                  Anchor::LEFT);
    Image& icon = Kit::AddPicture(bet, "betIcon", Spot::Right(-130, 0, 44, 44), "icons/crystal");
    // The order matters: PreviewFourPlayerPoints asks for picture 1 for gold and picture 0 for
    // anything else.
    room.betIcon = Switcher(icon, {Sprite("icons/crystal"), Sprite("icons/gold")});
    room.betAmount = Kit::AddLabel(bet, "betAmount", Spot::Right(-14, 0, 110, 44), {}, Voice::Value,
                                   Anchor::RIGHT);
    bet.SetActive(false);
}

// Builds both the code group and the search group over much the same space. RoomManager shows one
// of them on its first frame, by whether the room has a code, so they never have to share the
// screen.
void AddCodeGroups(SceneObject& screen, RoomManager& room) {
    // Below the points at stake and above the way out, the code and its share button side by side.
    SceneObject& coded = Kit::AddBox(screen, "roomCodeUIGroup", Spot::Bottom(0, 150, 660, 220));
    room.roomCodeUIGroup = coded;
    SceneObject& plate =
        Kit::AddPanel(coded, "code", Spot::TopLeft(20, 0, 380, 96), Surface::Inset);
    Kit::AddLabel(plate, "caption", Spot::Top(0, -4, 340, 30), Words("pvp_room_code"), Voice::Note);
    room.roomCode = Kit::AddLabel(plate, "roomCode", Spot::Bottom(0, 6, 340, 56), {}, Voice::Title);
    room.roomCode->color = Theme::GOLD;
    room.Invite =
        Kit::AddButton(coded, "Invite", Spot::TopRight(-20, -8, 220, 80), Words("pvp_share_code"));
    room.countDownText =
        Kit::AddLabel(coded, "countDownText", Spot::Top(0, -108, 620, 36), {}, Voice::Note);
    // The whole object is kept rather than the text, because the room only ever shows or hides it.
    room.waitingFriendText = Kit::AddLabel(coded, "waitingFriendText", Spot::Bottom(0, 10, 620, 40),
                                           Words("pvp_wait_friend"), Voice::Note)
                                 .Object();

    SceneObject& search = Kit::AddBox(screen, "noRoomCodeUIGroup", Spot::Bottom(0, 170, 660, 190));
    room.noRoomCodeUIGroup = search;
    SceneObject& waiting = Kit::AddBox(search, "waitingOptText");
    room.waitingOptText = waiting;
    // The search goes with its caption once the room is full.
    Kit::AddPicture(waiting, "radar", Spot::Top(0, -10, 120, 120), "ui/ring")
        .Object()
        .Add<Spinning>(40);
    Kit::AddLabel(waiting, "caption", Spot::Bottom(0, 10, 620, 44), Words("pvp_find_opponent"),
                  Voice::Body);
}

// Puts together one waiting room scene. The views are handed to RoomManager one after another
// while it is switched off, and it is switched on at the very end.
void BuildRoom(SceneObject& scene, const RoomLook& look) {
    // First, so that its cards are known before the flow hears from it.
    SceneObject& keeper = scene.AddChild("RoomManager");
    // Kept inactive while the screen is built: its OnCreate counts the cards and its first frame
    // fills the views, so both need them in place.
    keeper.SetActive(false);
    auto& room = keeper.Add<RoomManager>();
    const MenuScene menu = AddMenuScene(scene, BackType::MATCH_ROOM);
    SceneObject& screen = menu.screen;
    AddMenuTitle(screen, look.arena ? Words("pvp_arena") : Words("btn_multiplayer"));
    AddLeague(screen, room);
    AddCards(screen, room, look);
    AddStakes(screen, room);
    AddCodeGroups(screen, room);
    // Without a back button leaveButton stays empty, and the room then shows and hides the lower
    // button alone.
    if (menu.btnBack) {
        room.leaveButton = menu.btnBack->Object();
    }
    Button& leave =
        Kit::AddButton(screen, "btnLeave", Spot::Bottom(0, 40, 320, 100), Words("pvp_leave"));
    auto& click = leave.Object().Add<ClickLeaveRoom>();
    leave.onClick.Add(click, &ClickLeaveRoom::ClickLeave);
    // Both ways out are known to the room, so that AllowLeaving can take them away together.
    room.leaveButton2 = leave.Object();
    keeper.SetActive(true);
}

}  // namespace

// Two full cards. With two seats the room follows the one-against-one rules for lives, points and
// the battle scene.
void BuildFindMatchMulti(SceneObject& scene) {
    BuildRoom(scene, {.players = 2});
}

// Four compact cards, which also bring the four-player point preview and the stake panel.
void BuildRoomPvP(SceneObject& scene) {
    BuildRoom(scene, {.players = 4});
}

// The same room as the one-against-one search, under the arena's title.
void BuildRoomArena(SceneObject& scene) {
    BuildRoom(scene, {.players = 2, .arena = true});
}
