/*
 * Builds the object trees of the login and friend popups, and of the friends panel that slides in
 * from the left. A builder adds the component to the root or a holder, creates the widgets, and
 * stores references to them in the component's fields. Texts that depend on the player are left
 * empty or given a placeholder, for the component to fill later. Lists and arrays are filled in
 * index order, because the components find a row, tier or slot by its position.
 */
#include <fmt/format.h>

#include "core/dialogs/dialog_parts.h"
#include "core/screens/screens.h"
#include "engine/ui/image.h"
#include "engine/ui/text_input.h"
#include "social/login/login_popups.h"
#include "social/login/ui_input_name.h"
#include "social/players/friend_views.h"
#include "social/players/ui_profile_friend.h"
#include "social/players/user_display.h"
#include "social/social_builders.h"

namespace {

constexpr float WIDTH = 620;
constexpr int NAME_LIMIT = 16;
// The number of stock pictures that rows in the friends list cycle through, named avatars/pilot1
// to avatars/pilot8.
constexpr int AVATARS = 8;

/// A tier's card: its rewards, and a claim button that lights when the tier can be claimed.
void AddTier(UILoginFBReward& popup, SceneObject& list, int tier) {
    struct Good {
        const char* icon;
        const char* amount;
    };
    // These amounts are display text only. The payout comes from TIER_REWARDS in login_popups.cpp,
    // so a change to a tier must be made in both tables. An empty entry has a null icon and marks
    // an unused place.
    constexpr std::array<std::array<Good, 3>, UILoginFBReward::TIERS> GOODS = {{
        {{{"icons/gold", "1,000"}, {}, {}}},
        {{{"icons/gold", "3,000"}, {"icons/crystal", "2"}, {"chests/normal", "1"}}},
        {{{"icons/gold", "10,000"}, {"icons/crystal", "10"}, {"chests/normal", "2"}}},
        {{{"icons/gold", "30,000"}, {"icons/crystal", "20"}, {"chests/epic", "1"}}},
    }};
    // Object names count tiers from 1 while the arrays count from 0, so tier 0 becomes "tier1"
    // with "btnClaim1".
    SceneObject& card = Kit::AddPanel(list, fmt::format("tier{}", tier + 1),
                                      Spot::Sized(WIDTH - 40, 104), Surface::Card);
    Kit::AddLabel(card, "friends", Spot::TopLeft(20, -10, 340, 36),
                  Words("social_invite_tier", UILoginFBReward::FRIENDS_FOR_TIER[tier]),
                  Voice::Heading, Anchor::LEFT);
    // The gold icon is a starting picture; UILoginFBReward::CheckRewards replaces it with the
    // check or the lock.
    popup.listImgGold[tier] =
        Kit::AddPicture(card, "ready", Spot::TopRight(-196, -10, 32, 32), "icons/gold");
    float x = 16;
    // The first place is wider because it holds the gold amount, the longest text. With gaps of 8,
    // the three goods start at x = 16, 174 and 266.
    constexpr std::array<float, 3> WIDTHS = {150, 84, 84};
    for (std::size_t good = 0; good < GOODS[tier].size(); ++good) {
        const Good& item = GOODS[tier][good];
        // Tier 0 has gold alone, so its other two places are skipped here and no empty amount is
        // drawn.
        if (!item.icon) {
            continue;
        }
        Kit::AddAmount(card, fmt::format("good{}", good), Spot::BottomLeft(x, 10, WIDTHS[good], 40),
                       item.icon, item.amount);
        x += WIDTHS[good] + 8;
    }
    Button& claim = Kit::AddButton(card, fmt::format("btnClaim{}", tier + 1),
                                   Spot::Right(-16, 0, 170, 80), Words("btn_claim"), Tone::Amber);
    popup.listBtnClaim[tier] = claim;
    // The face is kept apart from the button because ShowClaim swaps its sprite whenever the
    // tier's state changes.
    popup.listImgClaim[tier] = Kit::FaceOf(claim);
}

}  // namespace

void BuildUIInputName(SceneObject& root) {
    auto& popup = root.Add<UIInputName>();
    const PopupFrame frame = AddPopupFrame(popup, Words("social_your_name"), 560);
    Kit::AddLabel(frame.content, "about", Spot::Top(0, 0, 540, 60), Words("social_name_about"),
                  Voice::Note);
    SceneObject& field =
        Kit::AddPanel(frame.content, "inputName", Spot::Top(0, -80, 460, 88), Surface::Inset);
    // The input sits on the panel and shows its text through a separate label, which must exist
    // before SetParts can hand it over.
    auto& input = field.Add<TextInput>();
    input.characterLimit = NAME_LIMIT;
    Text& shown = Kit::AddLabel(field, "text", Spot::Fill(Insets::All(12)), {}, Voice::Value);
    // What the player types is shown as typed, with no markup interpreted.
    shown.richText = false;
    input.SetParts(shown);
    popup.inputName = input;
    // Built empty, so the popup opens with no error showing; the space between the field and the
    // answers is already set aside for it.
    popup.txtError =
        Kit::AddLabel(frame.content, "txtError", Spot::Top(0, -176, 540, 44), {}, Voice::Body);
    popup.txtError->color = Theme::DANGER;
    SceneObject& answers = AddAnswerRow(frame.content);
    popup.btnFacebook = AddAnswer(answers, "btnFacebook", Words("btn_login"), Tone::Blue);
    popup.btnOk = AddAnswer(answers, "btnOk", Words("btn_ok"), Tone::Amber);
}

void BuildPopupLoginFB(SceneObject& root) {
    auto& popup = root.Add<PopupLoginFB>();
    const PopupFrame frame = AddPopupFrame(popup, Words("btn_login"), MESSAGE_POPUP_HEIGHT);
    popup.btnClose = Kit::AddCloseButton(frame.panel);
    Kit::AddLabel(frame.content, "about", Spot::Top(0, -10, 540, 110), Words("social_login_about"));
    popup.btnLogin =
        AddAnswer(AddAnswerRow(frame.content), "btnLogin", Words("btn_login"), Tone::Amber);
}

void BuildUILoginFBReward(SceneObject& root) {
    auto& popup = root.Add<UILoginFBReward>();
    const PopupFrame frame = AddPopupFrame(popup, Words("btn_invite_fr"), 900);
    popup.btnClose = Kit::AddCloseButton(frame.panel);
    SceneObject& head = Kit::AddBox(frame.content, "head", Spot::Top(0, 0, WIDTH - 40, 100));
    Kit::AddLabel(head, "invited", Spot::TopLeft(0, 0, 320, 36), Words("social_invited"),
                  Voice::Heading, Anchor::LEFT);
    popup.txtFriend =
        Kit::AddAmount(head, "txtFriend", Spot::BottomLeft(0, 6, 140, 50), "icons/user");
    SceneObject& badge = Kit::AddPanel(head, "goldFB", Spot::Right(0, 0, 250, 96), Surface::Inset);
    // The login button is a child of this badge, so when the popup hides goldFB after the login
    // gold is paid, the button goes with it.
    popup.goldFB = badge;
    Kit::AddAmount(badge, "gold", Spot::Top(0, -8, 200, 40), "icons/gold", "1,000");
    Button& login =
        Kit::AddButton(badge, "btnLogin", Spot::Bottom(0, 4, 200, 44), Words("btn_login"));
    popup.btnLogin = login;
    // Kept so the popup can set the translated text again on its first frame.
    popup.txtLogin = Kit::LabelOf(login);
    SceneObject& list = Kit::AddColumn(frame.content, "tiers", Spot::Fill({.top = 120}), 12);
    // Fills all the tier arrays; OnFirstFrame and CheckRewards index them without testing for
    // gaps.
    for (int tier = 0; tier < UILoginFBReward::TIERS; ++tier) {
        AddTier(popup, list, tier);
    }
    // The amber and locked faces are for the claim buttons, the check and the lock for the small
    // picture on a card. All four must be set before CheckRewards runs, as it picks between them.
    popup.sprEnable = "ui/button_amber";
    popup.sprDisable = "ui/button_locked";
    popup.sprGoldEnable = "icons/check";
    popup.sprGoldDisable = "icons/lock";
}

void BuildUiInviteFr(SceneObject& root) {
    auto& popup = root.Add<UiInviteFr>();
    const PopupFrame frame = AddPopupFrame(popup, Words("btn_friends"), 1000, WIDTH + 40);
    popup.btnClose = Kit::AddCloseButton(frame.panel);
    // Rows are added to the list's content object, not to the list itself.
    SceneObject& list =
        Kit::ContentOf(Kit::AddList(frame.content, "list", Spot::Fill({.bottom = 120}), 8));
    // Starting at 1 and stopping before MAX_ROWS makes MAX_ROWS - 1 rows, the same ceiling
    // UiInviteFr::RowCount gives. Change one and the other must follow.
    for (int top = 1; top < UiInviteFr::MAX_ROWS; ++top) {
        SceneObject& box = Kit::AddPanel(list, fmt::format("friend{}", top),
                                         Spot::Sized(WIDTH, 100), Surface::Inset);
        // Hidden until UiInviteFr::OnFirstFrame switches on as many rows as there are friends to
        // show.
        box.SetActive(false);
        auto& row = box.Add<UserFrFacebook>();
        row.top = top;
        // The panel's own image serves as the border, and UserBorder holds the selected-card
        // sprite that can take its place.
        row.border = box.Get<Image>();
        row.UserBorder = Kit::SpriteOf(Surface::SelectedCard);
        row.txtTop = Kit::AddLabel(box, "txtTop", Spot::Left(8, 0, 50, 50), {}, Voice::Value);
        Button& profile = Kit::AddBareButton(box, "btnShowProfile", Spot::Left(62, 0, 80, 80));
        row.btnShowProfile = profile;
        // The remainder wraps the stock pictures: top 1 gets pilot2, top 7 gets pilot8, and top 8
        // starts over at pilot1.
        row.avatar = Kit::AddPicture(profile.Object(), "avatar", Spot::Fill(),
                                     fmt::format("avatars/pilot{}", top % AVATARS + 1));
        row.name = Kit::AddLabel(box, "name", Spot::TopLeft(156, -8, 260, 40), {}, Voice::Value,
                                 Anchor::LEFT);
        row.name->richText = false;
        row.txtVip = Kit::AddLabel(box, "txtVip", Spot::TopLeft(420, -10, 90, 36), {}, Voice::Tag);
        row.txtVip->color = Theme::GOLD;
        row.Level = Kit::AddAmount(box, "Level", Spot::BottomLeft(156, 8, 120, 36), "icons/map");
        row.Star = Kit::AddAmount(box, "Star", Spot::BottomLeft(280, 8, 110, 36), "ui/star_on");
        row.EndLess =
            Kit::AddAmount(box, "EndLess", Spot::BottomLeft(394, 8, 120, 36), "icons/endless");
        // The first medal is a placeholder, and front() needs the list of medal pictures to hold
        // at least one. The row gets the full list in typeMedal.
        row.medal = Kit::AddPicture(box, "medal", Spot::TopRight(-20, -8, 44, 54),
                                    UserDisplay::MedalPictures().front());
        row.typeMedal = UserDisplay::MedalPictures();
        row.activeStar = "ui/star_on";
        row.unActiveStar = "ui/star_off";
        // Stars run left to right in steps of 24, their own width, so they touch without
        // overlapping: star 0 is at -62, star 1 at -38. They start unlit.
        for (int star = 0; star < UserFrFacebook::PVP_STARS; ++star) {
            row.stars[star] =
                Kit::AddPicture(box, fmt::format("star{}", star),
                                Spot::BottomRight(-62 + 24 * star, 8, 24, 24), "ui/star_off");
        }
        // Added from the top down, so switching on the first n entries shows the first n places.
        popup.rows.emplace_back(box);
    }
    popup.btnInvite =
        AddAnswer(AddAnswerRow(frame.content), "btnInvite", Words("btn_invite_fr"), Tone::Amber);
}

void BuildUIProfileFriend(SceneObject& root) {
    constexpr int SHIPS = 10;
    auto& popup = root.Add<UIProfileFriend>();
    const PopupFrame frame = AddPopupFrame(popup, Words("social_profile"), 1000);
    popup.btnClose = Kit::AddCloseButton(frame.panel);
    SceneObject& head = Kit::AddBox(frame.content, "head", Spot::Top(0, 0, WIDTH - 40, 150));
    popup.imgAvatar =
        Kit::AddPicture(head, "imgAvatar", Spot::Left(0, 0, 140, 140), "avatars/pilot3");
    popup.txtName = Kit::AddLabel(head, "txtName", Spot::TopLeft(160, -10, 400, 50), {},
                                  Voice::Title, Anchor::LEFT);
    popup.txtName->richText = false;
    popup.txtRankGlobal =
        Kit::AddAmount(head, "txtRankGlobal", Spot::BottomLeft(160, 14, 180, 44), "icons/trophy");
    popup.txtRankCountry =
        Kit::AddAmount(head, "txtRankCountry", Spot::BottomLeft(350, 14, 180, 44), "flags/unknown");
    SceneObject& ship =
        Kit::AddPanel(frame.content, "ship", Spot::Top(0, -166, WIDTH - 40, 250), Surface::Inset);
    Kit::AddHalo(ship, Spot::Centre(0, 0, 300, 300), Theme::CYAN);
    popup.imgSpaceship =
        Kit::AddPicture(ship, "imgSpaceship", Spot::Centre(0, 0, 230, 230), ShipArt::Portrait(3));
    // Ship numbers count from 1 but the list from 0, so ship 4 is found at listSpaceship[3].
    for (int number = 1; number <= SHIPS; ++number) {
        popup.listSpaceship.push_back(ShipArt::Portrait(number));
    }
    // The ship panel ends at 166 + 250 = 416, so starting at 430 leaves a gap of 14 above the
    // figures.
    SceneObject& figures = Kit::AddColumn(frame.content, "figures", Spot::Fill({.top = 430}), 10);
    const Spot row = Spot::Sized(WIDTH - 40, Theme::ROW_HEIGHT);
    popup.txtCampaign =
        Kit::AddFigureRow(figures, "txtCampaign", row, Words("btn_campaign"), "icons/map");
    popup.txtEndless =
        Kit::AddFigureRow(figures, "txtEndless", row, Words("btn_endless"), "icons/endless");
    popup.txtLimit =
        Kit::AddFigureRow(figures, "txtLimit", row, Words("social_limit"), "icons/upgrade");
    popup.txtPower =
        Kit::AddFigureRow(figures, "txtPower", row, Words("social_power"), "items/power");
    popup.txtCombat =
        Kit::AddFigureRow(figures, "txtCombat", row, Words("social_combat"), "icons/boss");
}

void BuildGroupFriendsView(SceneObject& canvas) {
    constexpr float WIDTH_OF_PANEL = 210;
    constexpr float SLOT_HEIGHT = 132;
    // A holder without size, used as the origin for the panel's movement. Its x is 210 / 2 + 12 =
    // 117, so a panel 210 wide centred on it spans 12 to 222.
    SceneObject& holder =
        Kit::AddBox(canvas, "friendsHolder", Spot::Left(WIDTH_OF_PANEL / 2 + 12, 40, 0, 0));
    SceneObject& panel =
        Kit::AddPanel(holder, "GroupFriendsView", Spot::Sized(WIDTH_OF_PANEL, 6 * SLOT_HEIGHT + 40),
                      Surface::Frame);
    // Hidden beyond the left edge; showing moves it to x = 0, where it stands clear of the edge.
    panel.SetLocalPosition({-WIDTH_OF_PANEL - 40, 0});
    // The view lives on the holder rather than on the panel it moves, so the panel's position is
    // relative to the view's own object.
    auto& view = holder.Add<GroupFriendsView>();
    view.panel = panel;
    view.btnClose = Kit::AddIconButton(panel, "btnClose", Spot::Top(0, -14, 76, 76), "icons/close");
    SceneObject& column =
        Kit::AddColumn(panel, "friends", Spot::Fill({.top = 100, .bottom = 12}), 8);
    // Button, avatar and name of a friend share one slot index across the three arrays, which must
    // stay in step.
    for (int slot = 0; slot < GroupFriendsView::SLOTS; ++slot) {
        Button& button = Kit::AddBareButton(column, fmt::format("friend{}", slot + 1),
                                            Spot::Sized(WIDTH_OF_PANEL - 30, SLOT_HEIGHT - 10));
        view.listFriend[slot] = button;
        view.avataList[slot] = Kit::AddPicture(button.Object(), "avatar", Spot::Top(0, 0, 86, 86),
                                               fmt::format("avatars/pilot{}", slot + 1));
        view.names[slot] =
            Kit::AddLabel(button.Object(), "name", Spot::Bottom(0, 0, 170, 30), {}, Voice::Note);
        view.names[slot]->richText = false;
    }
}
