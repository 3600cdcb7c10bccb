/*
 * Builds the widgets of a challenge's chat row and of the popup that picks a stake, and hands
 * references to them to the UIPlayWithMeItem and PWMModePopup components, which work with them
 * afterwards. The row gets two groups over the same area, one with the figures and the join
 * button, the other with the waiting words. The popup gets empty slots and a separate supply of
 * buttons, sorted into two groups.
 */
#include "community/chat/pwm_mode_popup.h"
#include "community/chat/ui_play_with_me_item.h"
#include "community/chat_builders.h"
#include "core/screens/screens.h"
#include "core/utilities/text_extensions.h"
#include "core/widgets/image_change.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace {

/// Other players' names, in a colour of their own.
constexpr Color NAME_COLOUR = Color::Hex(0xfb078b);

constexpr float ROW_WIDTH = 610;
constexpr float STAKE_BUTTON_WIDTH = 250;
constexpr float STAKE_BUTTON_HEIGHT = 110;

struct Stake {
    const char* name;
    int bet;
    BetType betType;
};
// The order matters: BuildPWMModePopup assigns the popup's button fields and both groups by index
// into this table, so a new or moved entry means changing those indices too.
constexpr Stake STAKES[] = {
    {"button1k", 1000, BetType::Gold},       {"button3k", 3000, BetType::Gold},
    {"button10k", 10000, BetType::Gold},     {"button20k", 20000, BetType::Gold},
    {"button4crystal", 4, BetType::Crystal},
};

// Returns only the label, since the icon never changes after this. The label starts at 46, which
// clears the 40 wide icon by 6 and leaves 124 of the box's 170 for the figure.
Text& AddFigure(SceneObject& parent, std::string_view name, Sprite icon) {
    SceneObject& box = Kit::AddBox(parent, name, Spot::Sized(170, 44));
    Kit::AddPicture(box, "icon", Spot::Left(0, 0, 40, 40), std::move(icon));
    return Kit::AddLabel(box, "figure", Spot::Fill({46, 0, 0, 0}), {}, Voice::Value, Anchor::LEFT);
}

}  // namespace

void BuildChatRowChallenge(SceneObject& root) {
    Widget::Of(root).SetSize({ROW_WIDTH, 200});
    auto& row = root.Add<UIPlayWithMeItem>();
    // The card and both groups below start 34 from the top, which leaves room for the name line of
    // 30 and a gap of 4.
    Kit::AddPanel(root, "card", Spot::Fill({0, 34, 0, 0}), Surface::SelectedCard);
    SceneObject& line = Kit::AddRow(root, "nameLine", Spot::Top(0, 0, ROW_WIDTH - 20, 30), 10);
    line.Require<RowLayout>().alignment = Anchor::LEFT;
    row.userName =
        Kit::AddLabel(line, "userName", Spot::Sized(240, 30), {}, Voice::Value, Anchor::LEFT);
    row.userName->color = NAME_COLOUR;
    row.userName->size = Theme::SMALL_TYPE;
    row.userInfo =
        Kit::AddLabel(line, "userInfo", Spot::Sized(150, 30), {}, Voice::Note, Anchor::LEFT);
    Kit::AddPicture(root, "duel", Spot::TopLeft(18, -52, 64, 64), "chat/duel");
    Kit::AddLabel(root, "heading", Spot::TopLeft(92, -52, 400, 40), Words("chat_challenge"),
                  Voice::Heading, Anchor::LEFT);

    // Everything that belongs to the full view hangs under this one object, so the component can
    // switch it as a whole.
    SceneObject& full = Kit::AddBox(root, "FullInfoGroup", Spot::Fill({0, 34, 0, 0}));
    SceneObject& stats = Kit::AddRow(full, "stats", Spot::BottomLeft(18, 18, 380, 44), 12);
    stats.Require<RowLayout>().alignment = Anchor::LEFT;
    row.level = AddFigure(stats, "level", "icons/map");
    row.cp = AddFigure(stats, "cp", "icons/upgrade");
    SceneObject& stake = Kit::AddRow(full, "betLayoutGroup", Spot::TopRight(-200, -62, 220, 44), 8);
    Image& icon = Kit::AddPicture(stake, "betIcon", Spot::Sized(40, 40), "icons/crystal");
    auto& change = icon.Object().Add<ImageChange>();
    // Crystal is at index 0 and gold at 1. Code that picks a sprite by its place in the list
    // depends on this order.
    change.listSprite = {"icons/crystal", "icons/gold"};
    row.betIcon = change;
    row.bet = Kit::AddLabel(stake, "bet", Spot::Sized(170, 44), {}, Voice::Value, Anchor::LEFT);
    row.betLayoutGroup = stake;
    row.pwmButton = Kit::AddButton(full, "pwmButton", Spot::BottomRight(-16, 14, 180, 90),
                                   Words("chat_join"), Tone::Amber);
    row.FullInfoGroup = full;

    // Covers the same area as `FullInfoGroup`, so the two are meant to be shown in turn. Both are
    // left switched on here.
    SceneObject& own = Kit::AddBox(root, "pwmRaiseEvent", Spot::Fill({0, 34, 0, 0}));
    row.raiseWords = Kit::AddLabel(own, "words", Spot::Fill({92, 70, 20, 16}),
                                   Words("chat_challenge_waiting"), Voice::Body, Anchor::LEFT);
    row.pwmRaiseEvent = own;
}

void BuildPWMModePopup(SceneObject& root) {
    auto& popup = root.Add<PWMModePopup>();
    const PopupFrame frame = AddPopupFrame(popup, Words("chat_pick_stake"), 520);
    // Two columns and two rows with a gap of 20: 2 * 250 + 20 = 520 wide and 2 * 110 + 20 = 240
    // high. Another slot would need a larger grid.
    SceneObject& grid = Kit::AddGrid(
        frame.content, "groupPositions",
        Spot::Centre(0, -20, 2 * STAKE_BUTTON_WIDTH + 20, 2 * STAKE_BUTTON_HEIGHT + 20),
        {STAKE_BUTTON_WIDTH, STAKE_BUTTON_HEIGHT}, 20);
    // As many slots as either group of buttons has entries.
    for (int i = 0; i < 4; ++i) {
        popup.groupPositions.emplace_back(
            Kit::AddBox(grid, "slot" + std::to_string(i),
                        Spot::Sized(STAKE_BUTTON_WIDTH, STAKE_BUTTON_HEIGHT)));
    }
    // A box without size that holds the buttons while they are not in a slot.
    SceneObject& spare = Kit::AddBox(frame.content, "spare", Spot::Sized(0, 0));
    Ref<Button> buttons[std::size(STAKES)];
    for (std::size_t i = 0; i < std::size(STAKES); ++i) {
        const Stake& stake = STAKES[i];
        const bool gold = stake.betType == BetType::Gold;
        Button& button =
            Kit::AddButton(spare, stake.name, Spot::Sized(STAKE_BUTTON_WIDTH, STAKE_BUTTON_HEIGHT),
                           gold ? "icons/gold" : "icons/crystal", Grouped(stake.bet),
                           gold ? Tone::Amber : Tone::Blue);
        // The stake is captured by value, so each button keeps its own bet and type. The popup is
        // captured by reference and must outlive the handler.
        button.onClick.Add(popup, [&popup, stake] { popup.OnClickBet(stake.bet, stake.betType); });
        // Starts switched off, so no button shows until its group is chosen.
        button.Object().SetActive(false);
        buttons[i] = button;
    }
    popup.button1k = buttons[0];
    popup.button3k = buttons[1];
    popup.button10k = buttons[2];
    popup.button20k = buttons[3];
    popup.button4crystal = buttons[4];
    // The groups share the 3000, 10000 and crystal buttons as the same objects, so only one group
    // can be laid out at a time. 1000 is only in the first and 20000 only in the second.
    popup.group1Buttons = {buttons[0], buttons[1], buttons[2], buttons[4]};
    popup.group2Buttons = {buttons[1], buttons[2], buttons[3], buttons[4]};
    Kit::AddCloseButton(frame.panel).onClick.Add(popup, [&popup] { popup.Hide(); });
}
