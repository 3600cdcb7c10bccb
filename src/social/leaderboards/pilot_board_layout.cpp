// The pilot board: the older list of all players and friends with its three tabs, the card that
// slides in with a pilot's details, and the older login button with its invitation tiers.
#include <fmt/format.h>

#include "battle/hud/world_widgets.h"
#include "core/screens/screens.h"
#include "core/sound/sound_follow.h"
#include "core/state/game_state.h"
#include "core/widgets/image_change.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "home/modes/endless_leaderboard.h"
#include "home/screen/menu_scene.h"
#include "kit/ship_portrait.h"
#include "social/leaderboards/demo.h"
#include "social/login/login_buttons.h"
#include "social/social_builders.h"

namespace {

constexpr float WIDTH = 672;
/// Rows stand 180 units apart, the pitch the friend tab's scroll limit counts in.
constexpr float ROW_HEIGHT = 172;
constexpr float ROW_GAP = 180 - ROW_HEIGHT;
constexpr float TAB_HEIGHT = 84;
constexpr float OWN_HEIGHT = 150;
constexpr float LOGIN_HEIGHT = 150;
constexpr int AVATARS = 8;
/// The friends that the list shows without scrolling.
constexpr int FRIENDS_IN_LAYOUT = 5;
constexpr int SHIPS = 10;
/// A picture this many world units across is as wide as the card's ship.
constexpr float SHIP_SIZE = 2.2f;
constexpr float AVATAR_SIZE = 1.1f;

// Builds a row for the list or, with `own`, the player's row. List rows are buttons with a place
// number and ShowDetailUser, so a touch opens the card; the own row is a plain panel without
// either.
leaderboad& AddRow(SceneObject& parent, std::string_view name, const Spot& spot, int place,
                   bool own) {
    SceneObject& box =
        own ? Kit::AddPanel(parent, name, spot, Surface::SelectedCard)
            : Kit::AddBareButton(parent, name, spot, Kit::SpriteOf(Surface::Card)).Object();
    auto& row = box.Add<leaderboad>();
    // The picture follows the place and not the player, since leaderboad::show does not touch it:
    // places 0 and 8 both get pilot1.
    row.ava = fmt::format("avatars/pilot{}", place % AVATARS + 1);
    const float left = own ? 16 : 70;
    if (!own) {
        Kit::AddLabel(box, "place", Spot::Left(6, 0, 60, 50), fmt::to_string(place + 1),
                      Voice::Value);
        box.Add<ShowDetailUser>();
    }
    Kit::AddPicture(box, "avatar", Spot::Left(left, 0, 110, 110), row.ava);
    // The 110 wide avatar and a gap of 16 come first, so the texts start at 196 in a list row and
    // at 142 in the own row.
    const float text = left + 126;
    row.name = Kit::AddLabel(box, "name", Spot::TopLeft(text, -18, 340, 44), {}, Voice::Value,
                             Anchor::LEFT);
    // Names appear as typed, with no markup read from them, and are kept on one line.
    row.name->richText = false;
    row.name->wrap = false;
    row.Level = Kit::AddAmount(box, "Level", Spot::BottomLeft(text, 22, 130, 40), "icons/map");
    row.star = Kit::AddAmount(box, "star", Spot::BottomLeft(text + 140, 22, 130, 40), "ui/star_on");
    row.Endlesss =
        Kit::AddAmount(box, "Endlesss", Spot::BottomLeft(text + 280, 22, 150, 40), "icons/endless");
    return row;
}

/// On `parent` itself when `name` is empty.
/// The detail card takes taps only while it is on screen.
class CardAway final : public Component {
public:
    // These are set by AddDetail, and OnFrame uses both without a test, so the component must not
    // run before they are filled.
    Ref<SceneObject> show;
    Ref<Group> group;
    float onScreenBelow = 0;

    // Checked each frame because a tween moves the card: taps are blocked once it is below the
    // limit and let through again when it has gone back up.
    void OnFrame() override { group->blocksTaps = show->LocalPosition().y < onScreenBelow; }
};

// An empty name puts the renderer on `parent` itself and leaves `at` unused; otherwise a child is
// made at `at`. The size is the same in both directions.
SpriteRenderer& AddSprite(SceneObject& parent, std::string_view name, Vector2 at, Sprite sprite,
                          float size) {
    SceneObject& holder = name.empty() ? parent : parent.AddChild(name, at);
    auto& shown = holder.Add<SpriteRenderer>(std::move(sprite));
    shown.size = Vector2(size);
    return shown;
}

// Returns the value text on the right; the heading on the left is fixed. The value's object
// carries `name` itself, which is how ShowDetailUser finds it, while the heading gets the suffix
// "Heading" to stay distinct.
Text& AddFact(SceneObject& card, std::string_view name, float y, const Caption& heading) {
    Kit::AddLabel(card, fmt::format("{}Heading", name), Spot::TopLeft(40, y, 390, 40), heading,
                  Voice::Heading, Anchor::LEFT);
    return Kit::AddLabel(card, name, Spot::TopRight(-40, y, 200, 40), {}, Voice::Value,
                         Anchor::RIGHT);
}

/// "Show", resting above the screen; a row's touch slides it down over the list, a touch on it
/// sends it back.
void AddDetail(SceneObject& screen) {
    constexpr float CARD_HEIGHT = 820;
    constexpr float AWAY = 2600;
    // ShowDetailUser finds this object by the name "Show" and fills the texts under its first
    // child, so the name must stay and "card" must be added first.
    SceneObject& show = Kit::AddBox(screen, "Show", Spot::Fill());
    show.SetLocalPosition({0, AWAY});
    // The watcher sits on the screen and not on the card it watches.
    auto& away = screen.Add<CardAway>();
    away.show = show;
    away.group = show.Add<Group>();
    away.group->blocksTaps = false;
    // Half of 2600, so taps are blocked while the card is below 1300: from the middle of its way
    // in until the middle of its way out.
    away.onScreenBelow = AWAY / 2;
    Button& closer = Kit::AddBareButton(show, "card", Spot::Fill(), {});
    // The button covers the whole screen, and a scale of 1 keeps it from shrinking under a touch.
    closer.pressedScale = 1;
    auto& detail = closer.Object().Add<ButonClose>();
    Kit::AddDimmer(closer.Object());
    SceneObject& card = Kit::AddPanel(closer.Object(), "frame",
                                      Spot::Centre(0, 0, WIDTH, CARD_HEIGHT), Surface::Frame);
    detail.avatar = AddSprite(card, "avatar", {-230, 300}, "avatars/pilot1", AVATAR_SIZE);
    // The object names from here on, "name", "Level", "star", "Endlesss", "limit", "power" and
    // "Combat", are the ones ShowDetailUser copies to. A renamed text would simply stay blank, as
    // that code skips what it does not find.
    detail.name = Kit::AddLabel(card, "name", Spot::TopLeft(210, -80, 420, 50), {}, Voice::Title,
                                Anchor::LEFT);
    detail.name->richText = false;
    detail.spaceship = AddSprite(card, "spaceship", {0, 110}, ShipArt::Portrait(1), SHIP_SIZE);
    // Makes eleven entries so that a ship's number is its index. Number 0 is clamped to 1, so
    // entries 0 and 1 both hold the first ship.
    for (int ship = 0; ship <= SHIPS; ++ship) {
        detail.listspace.push_back(ShipArt::Portrait(std::clamp(ship, 1, SHIPS)));
    }
    // The facts stand 46 units apart, from -420 down to -650, and the card is 820 high.
    detail.Level = AddFact(card, "Level", -420, Words("title_level"));
    detail.star = AddFact(card, "star", -466, Words("title_star"));
    detail.Endlesss = AddFact(card, "Endlesss", -512, Words("msg_wave"));
    detail.limit = AddFact(card, "limit", -558, Words("social_limit"));
    detail.power = AddFact(card, "power", -604, Words("social_power"));
    detail.Combat = AddFact(card, "Combat", -650, Words("social_combat"));
    Kit::AddLabel(card, "hint", Spot::Bottom(0, 30, 560, 40), Words("social_tap_to_close"),
                  Voice::Note);
}

/// The older login button: it asks for a login, and pays the invitation tiers at their older
/// amounts once they can be claimed.
void AddLogin(SceneObject& screen, SceneObject& click) {
    SceneObject& strip =
        Kit::AddPanel(screen, "login", Spot::Bottom(0, Theme::MARGIN, WIDTH, LOGIN_HEIGHT));
    Button& button = Kit::AddButton(strip, "btnLogin", Spot::Left(16, 0, 200, 96),
                                    Words("btn_login"), Tone::Blue);
    button.Object().Add<NewBottonleaderboard>();
    auto& older = strip.Add<FaceBookLoginButton>();
    // The button shares the click sound object that BuildPilotBoard made, so that has to exist
    // before this is called.
    older.soundClick = click;
    older.coutFriend = Kit::AddLabel(strip, "coutFriend", Spot::TopLeft(236, -10, 200, 40), "0",
                                     Voice::Value, Anchor::LEFT);
    Kit::AddLabel(strip, "invited", Spot::TopLeft(290, -10, 370, 40), Words("social_invited"),
                  Voice::Note, Anchor::LEFT);
    older.goldFB =
        Kit::AddPicture(strip, "goldFB", Spot::TopLeft(180, -4, 44, 44), "icons/gift").Object();
    SceneObject& tiers = Kit::AddRow(strip, "tiers", Spot::BottomRight(-12, 10, 420, 80), 8);
    // Each tier gets a claim button with a mark on it, a coin and its amount. The entries of
    // claimGold, listGold and OLDER_GOLD with the same index belong to the same tier.
    for (int tier = 0; tier < FaceBookLoginButton::TIERS; ++tier) {
        Button& claim = Kit::AddBareButton(tiers, fmt::format("claimGold{}", tier + 1),
                                           Spot::Sized(96, 80), Kit::SpriteOf(Surface::Inset));
        // Picture 2 while the tier waits for its friends, 0 once it has been claimed.
        AddSprite(claim.Object(), "", {}, "ui/star_off", 0.26f);
        // Sits on the same object as the sprite made just above, because the empty name put that
        // renderer on the button itself.
        auto& mark = claim.Object().Add<ImageChange>();
        mark.notUi = true;
        mark.listSprite = {"ui/star_on", "ui/star_off", "ui/star_off"};
        older.claimGold[tier] = mark;
        // The coin gets an object of its own, as the button's object already carries the mark's
        // renderer and ImageChange.
        SpriteRenderer& coin = AddSprite(claim.Object(), "gold", {0, 8}, "icons/gold", 0.4f);
        auto& gold = coin.Object().Add<ImageChange>();
        gold.notUi = true;
        gold.listSprite = {"icons/gold"};
        older.listGold[tier] = gold;
        Kit::AddLabel(claim.Object(), "amount", Spot::Bottom(0, 2, 92, 30),
                      fmt::format("{}K", FaceBookLoginButton::OLDER_GOLD[tier] / 1000),
                      Voice::Note);
    }
}

}  // namespace

// Builds the board from the top down: title, click sound, tabs, the list with its rows, the own
// row, the login strip and the detail card. The tabs need the list and the `demo` component, so
// their loaders are attached only after both exist.
void BuildPilotBoard(SceneObject& scene) {
    SceneObject& screen = AddMenuScene(scene, BackType::MENU, "mission2").screen;
    AddMenuTitle(screen, Words("social_pilot_board"));
    SceneObject& click = screen.AddChild("SoundClick");
    click.Add<AudioSource>().clip = GAMESTATE::SOUND_CLICK;
    // Switched off so that opening the screen does not sound a click.
    click.Get<AudioSource>()->playOnEnable = false;
    click.Add<SoundFollow>();

    auto& tabs = screen.Add<LeaderBoardManager>();
    tabs.countfr = FRIENDS_IN_LAYOUT;
    SceneObject& row = Kit::AddRow(screen, "tabs", Spot::Top(0, -MENU_HEADER_HEIGHT, WIDTH, 72));
    // Three tabs of 218 take 654 of the 672 units, which leaves 18 for the gaps.
    tabs.friends = Kit::AddTab(row, "friends", Spot::Sized(218, 72), Words("btn_friends"));
    tabs.global = Kit::AddTab(row, "global", Spot::Sized(218, 72), Words("social_global"));
    tabs.local = Kit::AddTab(row, "local", Spot::Sized(218, 72), Words("social_local"));

    // The own row starts 160 above the margin and is 150 high, so it ends at 310. The page begins
    // at 150 + 150 + 20 = 320, which leaves 10 units between them.
    SceneObject& page =
        Kit::AddPanel(screen, "page",
                      Spot::Fill({.top = MENU_HEADER_HEIGHT + TAB_HEIGHT,
                                  .bottom = Theme::MARGIN + LOGIN_HEIGHT + OWN_HEIGHT + 20}));
    // Nothing is listed until a tab is chosen.
    SceneObject& pick = Kit::AddLabel(page, "pick", Spot::Centre(0, 0, 560, 90),
                                      Words("social_pick_tab"), Voice::Note)
                            .Object();
    for (const Ref<Button>& tab : {tabs.friends, tabs.global, tabs.local}) {
        // `pick` is a reference, so the capture refers to the scene object and stays valid after
        // this function returns, for as long as that object exists.
        tab->onClick.Add(pick, [&pick] { pick.SetActive(false); });
    }
    ScrollView& list = Kit::AddList(page, "list", Spot::Fill({.top = 12, .bottom = 12}), ROW_GAP);
    tabs.scrollrect = list;
    auto& older = page.Add<demo>();
    tabs.a = older;
    for (int place = 0; place < demo::ROWS; ++place) {
        leaderboad& shown = AddRow(Kit::ContentOf(list), fmt::format("row{}", place + 1),
                                   Spot::Sized(WIDTH - 24, ROW_HEIGHT), place, false);
        // Rows stay off until demo::Fill has a player for them. The order of listLD is the order
        // of places, since Fill gives player i to row i.
        shown.Object().SetActive(false);
        older.listLD.emplace_back(shown);
    }
    // Place 0 only chooses the picture here, because the own row shows no place number.
    older.uesr =
        AddRow(screen, "uesr",
               Spot::Bottom(0, Theme::MARGIN + LOGIN_HEIGHT + 10, WIDTH, OWN_HEIGHT), 0, true);
    // The list tabs load their lists as they are pressed; the manager above then sets the
    // scrolling and the highlights.
    std::array<Ref<SpriteRenderer>, 3> marks;
    const std::array<Ref<Button>, 3> all = {tabs.friends, tabs.global, tabs.local};
    // All three marks are made before any loader, because each loader refers to the marks of the
    // other tabs.
    for (std::size_t tab = 0; tab < all.size(); ++tab) {
        marks[tab] = all[tab]->Object().Add<SpriteRenderer>();
    }
    // Only friends and global get a loader. Friends, tab 0, is given marks 1 and 2 as its others,
    // and global, tab 1, is given marks 0 and 2.
    for (std::size_t tab = 0; tab < 2; ++tab) {
        auto& loader = all[tab]->Object().Add<ChoseButon>();
        loader.scrollrect = list;
        loader.a = older;
        loader.isFriends = tab == 0;
        loader.other = {marks[1 - tab], marks[2]};
    }
    AddLogin(screen, click);
    AddDetail(screen);
}
