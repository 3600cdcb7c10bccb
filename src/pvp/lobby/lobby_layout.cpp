// The match lobby and its popups.
#include <fmt/format.h>

#include "community/chat/chat_panel_manager.h"
#include "community/chat_builders.h"
#include "core/dialogs/dialog_parts.h"
#include "core/screens/menu_screen.h"
#include "core/screens/popup_frame.h"
#include "core/screens/words.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "home/screen/menu_scene.h"
#include "kit/kit.h"
#include "pvp/lobby/ui_multiplayer.h"
#include "pvp/pvp_builders.h"
#include "pvp/ranks/panel_cp_info.h"
#include "pvp/room/click_leave_room.h"

namespace {

constexpr float CARD_WIDTH = 660;
// The limit also keeps a typed code at 999,999 or below, so it cannot overflow the int that
// UIDialogJoin::OnValueChange reads it into.
constexpr int CODE_DIGITS = 6;

Button& AddHelp(SceneObject& card, std::string_view name) {
    return Kit::AddIconButton(card, name, Spot::TopRight(-10, -10, 72, 72), "icons/info");
}

// Hands the buttons to the lobby through its fields and attaches no click handler itself. The two
// lower buttons each take 50 + 272 from their edge, which leaves 16 between them in the card's
// 660. They reach up to 22 + 96 = 118, ten short of the quick-play button.
void AddDuelCard(SceneObject& screen, UIMultiplayer& lobby) {
    SceneObject& card =
        Kit::AddPanel(screen, "duel", Spot::Top(0, -MENU_HEADER_HEIGHT - 10, CARD_WIDTH, 430));
    Kit::AddLabel(card, "title", Spot::Top(0, -18, 420, 56), "1 VS 1", Voice::Title);
    Kit::AddPicture(card, "left", Spot::TopLeft(36, -70, 120, 120), ShipArt::Hull(4));
    Image& right =
        Kit::AddPicture(card, "right", Spot::TopRight(-36, -70, 120, 120), ShipArt::Hull(7));
    // A half turn, not a mirror image, so the right ship points the opposite way from its own
    // picture.
    right.Object().SetLocalAngle(180);
    lobby.fxMulti = Kit::AddHalo(card, Spot::Top(0, -60, 260, 200), Theme::CYAN);
    lobby.fxMulti->SetActive(false);
    Kit::AddPicture(card, "medal", Spot::Top(0, -76, 110, 130), "medals/duel");
    lobby.btnQuickMatch1vs1 =
        Kit::AddButton(card, "btnQuickMatch1vs1", Spot::Bottom(0, 128, 560, 100),
                       Words("btn_quick_play"), Tone::Amber);
    lobby.btnCreate1vs1 = Kit::AddButton(card, "btnCreate1vs1", Spot::BottomLeft(50, 22, 272, 96),
                                         Words("btn_create_room"));
    lobby.btnJoin1vs1 = Kit::AddButton(card, "btnJoin1vs1", Spot::BottomRight(-50, 22, 272, 96),
                                       Words("btn_join_room"));
    lobby.btnHelp1vs1 = AddHelp(card, "btnHelp1vs1");
}

// The offset continues the duel card's: that one starts 10 under the header and is 430 high, so
// 456 leaves a gap of 16. A new height there has to be carried over here by hand.
void AddSquadCard(SceneObject& screen, UIMultiplayer& lobby) {
    SceneObject& card =
        Kit::AddPanel(screen, "squad", Spot::Top(0, -MENU_HEADER_HEIGHT - 456, CARD_WIDTH, 230));
    Kit::AddLabel(card, "title", Spot::TopLeft(30, -18, 360, 56), Words("pvp_four_players"),
                  Voice::Title, Anchor::LEFT);
    // Four ships of 54 and three gaps of 6 take 234 of the row's 240.
    SceneObject& fleet = Kit::AddRow(card, "fleet", Spot::TopRight(-96, -20, 240, 70), 6);
    for (int ship : {2, 5, 8, 9}) {
        Kit::AddPicture(fleet, fmt::format("ship{}", ship), Spot::Sized(54, 54),
                        ShipArt::Hull(ship));
    }
    lobby.btnQuickMatch1vs3 = Kit::AddButton(
        card, "btnQuickMatch1vs3", Spot::Bottom(0, 24, 560, 100), Words("btn_quick_play"));
    lobby.btnHelp1vs3 = AddHelp(card, "btnHelp1vs3");
}

void AddTiles(SceneObject& screen, UIMultiplayer& lobby) {
    // Three tiles of 200 take 600 of the row's 660, so a fourth would not fit at this size.
    SceneObject& tiles = Kit::AddRow(screen, "tiles", Spot::Bottom(0, 40, CARD_WIDTH, 150));
    lobby.btnPVPRanking = Kit::AddTileButton(tiles, "btnPVPRanking", Spot::Sized(200, 150),
                                             "pvp/badge3", Words("pvp_ranking"));
    // The dot hangs on the ranking tile's own object, so the tile has to be built first. It starts
    // hidden.
    lobby.notiRewardPVP = Kit::AddNoticeDot(lobby.btnPVPRanking->Object());
    lobby.notiRewardPVP->SetActive(false);
    lobby.btnArena = Kit::AddTileButton(tiles, "btnArena", Spot::Sized(200, 150), "pvp/league6",
                                        Words("pvp_arena"));
    lobby.btnHelpCp = Kit::AddTileButton(tiles, "btnHelpCp", Spot::Sized(200, 150), "icons/upgrade",
                                         Words("pvp_power"));
}

// The amount is only a caption. The stake that a click plays for is bound in the popup's Show, so
// the two have to be changed together. Go by the caption and the binding, not the button's name:
// btnGold5000 reads 10,000 and plays for 10000.
Button& AddBet(SceneObject& parent, std::string_view name, Sprite icon, std::string amount,
               Tone tone = Tone::Blue) {
    return Kit::AddButton(parent, name, Spot::Sized(250, 96), std::move(icon), std::move(amount),
                          tone);
}

}  // namespace

void BuildEndLessChose(SceneObject& scene) {
    scene.AddChild("PvPModeManager").Add<PvPModeManager>();
    scene.AddChild("MultiChoseLevel").Add<MultiChoseLevel>();
    const MenuScene menu = AddMenuScene(scene, BackType::CHAT);
    SceneObject& screen = menu.screen;
    AddMenuTitle(screen, Words("btn_multiplayer"));
    // Added before the cards and tiles, because their builders write the buttons they make into
    // its fields.
    auto& lobby = screen.Add<UIMultiplayer>();
    AddDuelCard(screen, lobby);
    AddSquadCard(screen, lobby);
    AddTiles(screen, lobby);
    // The chat goes on the menu's canvas, not on the screen object that holds the cards.
    AddChatPanel(menu.canvas, ScreenLocate::Multiplayer);
}

// Builds the parts once, for both quick play and room creation; Show decides the title, the
// visible bets and their handlers on each opening. The bet buttons get a size but no place here,
// since Show moves them onto the places below.
void BuildUIQuickPlay1vs1(SceneObject& root) {
    auto& popup = root.Add<UIQuickPlay1vs1>();
    const PopupFrame frame = AddPopupFrame(popup, Words("btn_quick_play"), 620);
    popup.txtTittle = frame.title;
    popup.btnClose = Kit::AddCloseButton(frame.panel);
    SceneObject& buttons = Kit::AddBox(frame.content, "groupButton");
    popup.groupButton = buttons;
    // Three rows of two places; the weaker pilots' group has no crazy room.
    for (int place = 0; place < 6; ++place) {
        // The integer division puts two places in each row: places 0 to 5 give y = 150, 150, 30,
        // 30, -90, -90. The buttons are 250 wide, so centres at -136 and 136 leave 22 between
        // them.
        const float x = place % 2 == 0 ? -136 : 136;
        const float y = 150 - (place / 2) * 120;
        // These boxes are only markers: Show reads their positions and puts a button on each.
        popup.groupPositions.push_back(
            Kit::AddBox(buttons, fmt::format("place{}", place), Spot::Centre(x, y, 10, 10)));
    }
    popup.btnGold1000 = AddBet(buttons, "btnGold1000", "icons/gold", "1,000");
    popup.btnGold3000 = AddBet(buttons, "btnGold3000", "icons/gold", "3,000");
    popup.btnGold5000 = AddBet(buttons, "btnGold5000", "icons/gold", "10,000");
    popup.btnGold20k = AddBet(buttons, "btnGold20k", "icons/gold", "20,000");
    popup.btnCrystal4 = AddBet(buttons, "btnCrystal4", "icons/crystal", "4");
    popup.btnCrystal7 = AddBet(buttons, "btnCrystal7", "icons/crystal", "7", Tone::Amber);
    // Both groups hold the same button objects, and the order counts, since Show puts entry i on
    // place i. The first group has five entries, so the sixth place stays empty for it; the second
    // adds the 7-crystal bet there.
    popup.group1Buttons = {popup.btnGold1000->Object(), popup.btnGold3000->Object(),
                           popup.btnGold5000->Object(), popup.btnGold20k->Object(),
                           popup.btnCrystal4->Object()};
    popup.group2Buttons = {popup.btnGold1000->Object(), popup.btnGold3000->Object(),
                           popup.btnGold5000->Object(), popup.btnGold20k->Object(),
                           popup.btnCrystal4->Object(), popup.btnCrystal7->Object()};
    // The second group contains all that the first does, so this one loop hides every bet. Show
    // then turns on just the group it picks.
    for (const Ref<SceneObject>& button : popup.group2Buttons) {
        button->SetActive(false);
    }
    popup.btnHelp = Kit::AddButton(buttons, "btnHelp", Spot::Bottom(0, 0, 360, 80), "icons/info",
                                   Words("pvp_crazy_room"), Tone::Dark);
    // Shares the content area with groupButton and starts hidden. The help button and its OK
    // answer swap the two, so one of them has to be off at the start.
    SceneObject& help = Kit::AddBox(frame.content, "groupHelp");
    popup.groupHelp = help;
    Kit::AddLabel(help, "text", Spot::Fill({20, 10, 20, 110}), Words("pvp_crazy_help"));
    SceneObject& answers = AddAnswerRow(help);
    popup.btnHelpOK = AddOkAnswer(answers);
    help.SetActive(false);
}

void BuildUIQuickPlay1vs3(SceneObject& root) {
    auto& popup = root.Add<UIQuickPlay1vs3>();
    const PopupFrame frame = AddPopupFrame(popup, Words("btn_quick_play"), 580);
    popup.txtTitle = frame.title;
    popup.btnClose = Kit::AddCloseButton(frame.panel);
    SceneObject& buttons = Kit::AddBox(frame.content, "groupButton");
    popup.groupButton = buttons;
    // A column lays out the three bets, so this popup needs no places or groups: 3 * 96 + 2 * 14 =
    // 316 fits in its 330.
    SceneObject& column = Kit::AddColumn(buttons, "bets", Spot::Top(0, -10, 300, 330), 14);
    popup.btnGold20000 = AddBet(column, "btnGold20000", "icons/gold", "20,000");
    popup.btnCrystal2 = AddBet(column, "btnCrystal2", "icons/crystal", "2");
    popup.btnCrystal7 = AddBet(column, "btnCrystal7", "icons/crystal", "7", Tone::Amber);
    popup.btnHelp = Kit::AddButton(buttons, "btnHelp", Spot::Bottom(0, 0, 360, 72), "icons/info",
                                   Words("pvp_crazy_room"), Tone::Dark);
    SceneObject& help = Kit::AddBox(frame.content, "groupHelp");
    popup.groupHelp = help;
    Kit::AddLabel(help, "text", Spot::Fill({20, 10, 20, 110}), Words("pvp_crazy_help"));
    popup.btnHelpOK = AddOkAnswer(AddAnswerRow(help));
    help.SetActive(false);
}

// Builds the field, the note and the join button, and leaves the note empty.
// UIDialogJoin::OnValueChange fills the note as the player types, and its first frame attaches the
// handlers.
void BuildUIDialogJoin(SceneObject& root) {
    auto& popup = root.Add<UIDialogJoin>();
    const PopupFrame frame = AddPopupFrame(popup, Words("btn_join_room"), 460);
    popup.btnClose = Kit::AddCloseButton(frame.panel);
    Kit::AddLabel(frame.content, "caption", Spot::Top(0, -6, 480, 40), Words("pvp_room_code"),
                  Voice::Heading);
    SceneObject& field =
        Kit::AddPanel(frame.content, "inputCode", Spot::Top(0, -56, 420, 92), Surface::Inset);
    auto& input = field.Add<TextInput>();
    input.characterLimit = CODE_DIGITS;
    // Letters and signs are kept out at the field, yet OnValueChange still checks the whole text
    // before it accepts a code.
    input.content = TextInput::Content::Digits;
    input.SetParts(Kit::AddLabel(field, "text", Spot::Fill(Insets::All(12)), {}, Voice::Title));
    popup.inputCode = input;
    popup.txtNoteCode =
        Kit::AddLabel(frame.content, "txtNoteCode", Spot::Top(0, -160, 500, 60), {}, Voice::Body);
    popup.btnJoin =
        AddAnswer(AddAnswerRow(frame.content), "btnJoin", Words("btn_join"), Tone::Amber);
}

void BuildPanelCPInfo(SceneObject& root) {
    auto& popup = root.Add<PanelCPInfo>();
    const PopupFrame frame = AddPopupFrame(popup, Words("pvp_power"), 760);
    Kit::AddCloseButton(frame.panel).onClick.Add(popup, &PanelCPInfo::ClickClose);
    popup.txtCombatPower = Kit::AddLabel(frame.content, "txtCombatPower", Spot::Top(0, -4, 480, 70),
                                         {}, Voice::Banner);
    // The loop below reads one name for each league, so PanelCPInfo::LEAGUES must not exceed the
    // number of names here.
    constexpr const char* NAMES[] = {"Fly League", "Owl League", "Hawk League", "Phoenix League",
                                     "Dragon League"};
    SceneObject& list = Kit::AddColumn(frame.content, "leagues", Spot::Top(0, -90, 560, 470), 8);
    for (int league = 0; league < PanelCPInfo::LEAGUES; ++league) {
        SceneObject& row = Kit::AddPanel(list, fmt::format("league{}", league + 1),
                                         Spot::Sized(560, 86), Surface::Inset);
        Kit::AddPicture(row, "icon", Spot::Left(10, 0, 70, 70),
                        fmt::format("pvp/league{}", league + 1));
        popup.txtNameLeague[league] = Kit::AddLabel(row, "name", Spot::Left(92, 12, 280, 40),
                                                    NAMES[league], Voice::Value, Anchor::LEFT);
        // Row 0 shows the bound it stays under, and each later row the bound it starts from, which
        // is one entry back in combatList. Were the first bound 1000, rows 0 and 1 would both
        // print that number, as "<" and as "+". Any digit grouping comes from the global locale,
        // through the L option.
        const std::string range =
            league == 0 ? fmt::format("< {:L}", static_cast<int>(popup.combatList[0]))
                        : fmt::format("{:L}+", static_cast<int>(popup.combatList[league - 1]));
        Kit::AddLabel(row, "range", Spot::Left(92, -20, 280, 32), range, Voice::Note, Anchor::LEFT);
        // Each row gets its own mark and the builder hides none of them; the popup receives the
        // objects, in league order.
        popup.currentLeague[league] =
            Kit::AddPicture(row, "current", Spot::Right(-16, 0, 48, 48), "icons/check", Theme::GOLD)
                .Object();
    }
}
