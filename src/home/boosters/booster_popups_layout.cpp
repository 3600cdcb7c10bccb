/*
 * Builds the object trees of three popups: one with difficulty, boosters and a start button, one
 * for choosing a start ship and one for buying. Each builder adds the popup component to the root,
 * lays out a frame and gives the popup pointers to the parts it works with. `AddStockCard` makes
 * the card for boosters and ships alike. The order of `BOOSTER_LOOKS` ties cards, rack slots,
 * beacons and sprites together by index.
 */
#include "core/dialogs/dialog_parts.h"
#include "home/boosters/booster_parts.h"
#include "home/boosters/ui_choose_spaceship.h"
#include "home/boosters/ui_custom_item.h"
#include "home/boosters/ui_dialog_buy_item.h"
#include "home/hangar/ship_names.h"
#include "home/home_builders.h"

namespace {

struct BoosterLook {
    const char* button;
    const char* picture;
    const char* title;
};

// The order has to match the table in booster_rack.cpp: entry i becomes `rack.slots[i]`, which the
// rack treats as booster i. Swapping two entries here alone would put a picture over another
// booster's stock.
constexpr BoosterLook BOOSTER_LOOKS[BoosterRack::COUNT] = {
    {"btnBullet", "items/power", "booster_power"},   {"btnSuper", "items/super", "booster_super"},
    {"btnHealth", "items/life", "booster_life"},     {"btnBomb", "items/bomb", "booster_bomb"},
    {"btnShield", "items/shield", "booster_shield"},
};

// The glow reaches 26 units past each edge of the card, so it is 228 by 224 around a card of 176
// by 172. It stays off until the returned object is activated.
SceneObject& AddBeacon(Button& card) {
    Image& glow = Kit::AddPlate(card.Object(), "beacon", Spot::Fill(Insets::All(-26)), "ui/glow",
                                Theme::GOLD);
    // The card already has its icon and labels, and a new child would come after them.
    glow.Object().SetSiblingIndex(0);
    glow.Object().SetActive(false);
    glow.Object().Add<Pulsing>(0.06f, 0.7f);
    return glow.Object();
}

void AddDifficulty(SceneObject& content, UICustomItem& popup) {
    SceneObject& panel =
        Kit::AddPanel(content, "botContentCampaign", Spot::Top(0, 0, 556, 176), Surface::Inset);
    popup.botContentCampaign = panel;
    popup.btnBack =
        Kit::AddIconButton(panel, "btnEasier", Spot::TopLeft(12, -12, 76, 80), "icons/left");
    popup.btnNext =
        Kit::AddIconButton(panel, "btnHarder", Spot::TopRight(-12, -12, 76, 80), "icons/right");
    // The arrows take 12 + 76 units at each side, which leaves 380 of the 556 for this 350-unit
    // label.
    popup.txtMode = Kit::AddLabel(panel, "txtMode", Spot::Top(0, -20, 350, 60), {}, Voice::Tag);
    popup.txtMode->size = 42;
    popup.txtMode->upperCase = true;

    SceneObject& row = Kit::AddRow(panel, "terms", Spot::Bottom(0, 14, 536, 56), 4);
    SceneObject& reward = Kit::AddBox(row, "reward", Spot::Sized(220, 56));
    popup.txtGoldAward = Kit::AddAmount(reward, "gold", Spot::Sized(220, 48), "icons/gold");
    popup.txtGoldAward->color = Theme::GOLD;
    popup.txtGoldAwardBonus = Kit::AddLabel(reward, "bonus", Spot::TopRight(0, 22, 130, 28), {},
                                            Voice::Tag, Anchor::RIGHT);
    popup.txtGoldAwardBonus->color = Theme::GOOD;

    SceneObject& need = Kit::AddBox(row, "starRequire", Spot::Sized(300, 56));
    popup.starRequire = need;
    Kit::AddLabel(need, "caption", Spot::Left(0, 0, 176, 56), Words("home_stars_needed"),
                  Voice::Note, Anchor::RIGHT);
    popup.txtRequire = Kit::AddAmount(need, "stars", Spot::Right(0, 0, 118, 44), "ui/star_on");
    popup.txtRequire->color = Theme::DANGER;
}

// Hangs on the frame's panel rather than on its content, with a title of its own, so the box below
// it has to step over the header by itself.
void AddEndless(const PopupFrame& frame, UICustomItem& popup) {
    SceneObject& group = Kit::AddBox(frame.panel, "botContentEndless");
    popup.botContentEndless = group;
    Kit::AddLabel(group, "title", Spot::Top(0, -24, 420, 56), Words("title_endless"), Voice::Title);
    SceneObject& panel = Kit::AddPanel(
        group, "about", Spot::Top(0, -PopupFrame::HEADER_HEIGHT, 556, 176), Surface::Inset);
    Kit::AddPicture(panel, "icon", Spot::Left(20, 0, 110, 132), "medals/endless");
    // The left margin clears the picture, which ends at 20 + 110 = 130, by 16 units.
    Kit::AddLabel(panel, "words", Spot::Fill({146, 10, 18, 10}), Words("endless_about"),
                  Voice::Body, Anchor::LEFT)
        .size = 24;
}

// Two states share one place: a running quest, shown at first, and the time to the next one. At
// 118 from the bottom the box clears the 108-unit start button by 10.
void AddQuestBox(SceneObject& content, UICustomItem& popup) {
    popup.arrowQuest = Kit::AddBox(content, "arrowQuest", Spot::Bottom(0, 118, 556, 52));
    popup.questEnable = Kit::AddBox(*popup.arrowQuest, "questEnable");
    Text& running = Kit::AddAmount(*popup.questEnable, "running", Spot::Sized(556, 36),
                                   "icons/quests", Words("home_quest_running"));
    running.bold = false;
    running.color = Theme::MUTED;
    popup.txtTimeNextQuest =
        Kit::AddFigureRow(*popup.arrowQuest, "questDisable", Spot::Sized(556, 52),
                          Words("home_next_quest"), "icons/clock");
    // The call returns the text, but the whole row has to be switched, caption and clock included.
    // This relies on the text being a direct child of the row.
    popup.questDisable = popup.txtTimeNextQuest->Object().Parent();
    popup.questDisable->SetActive(false);
}

}  // namespace

// The references point into the scene tree and last only as long as the card. The icon ends 116
// below the top and the label begins at 172 - 54 = 118, so a taller icon would run into the title.
// The count starts empty for the caller to fill.
StockCard AddStockCard(SceneObject& parent, std::string_view name, Sprite picture,
                       const Caption& title) {
    Button& button =
        Kit::AddBareButton(parent, name, Spot::Sized(STOCK_CARD_SIZE.x, STOCK_CARD_SIZE.y),
                           Kit::SpriteOf(Surface::Card));
    SceneObject& card = button.Object();
    Image& image = Kit::AddPicture(card, "icon", Spot::Top(0, -12, 104, 104), std::move(picture));
    Text& label = Kit::AddLabel(card, "label", Spot::Bottom(0, 6, 162, 48), title, Voice::Tag);
    label.size = 21;
    label.wrap = true;
    Text& count = Kit::AddLabel(card, "count", Spot::TopRight(-10, -4, 70, 44), {}, Voice::Tag,
                                Anchor::RIGHT);
    count.size = 26;
    count.color = Theme::GOLD;
    return {button, image, count};
}

// Cards 0 to 2 go into the upper row, 3 and 4 into the lower. The spot has to be tall enough for
// both: a height of 358 leaves 14 units between two rows of 172.
BoosterRack& AddBoosterRack(SceneObject& parent, const Spot& spot) {
    constexpr int CARDS_ON_TOP = 3;
    // Rows rather than a grid, so that a short second row is centred.
    SceneObject& box = Kit::AddBox(parent, "boosters", spot);
    SceneObject& upper = Kit::AddRow(box, "upper", Spot::Top(0, 0, 556, STOCK_CARD_SIZE.y));
    SceneObject& lower = Kit::AddRow(box, "lower", Spot::Bottom(0, 0, 556, STOCK_CARD_SIZE.y));
    auto& rack = box.Add<BoosterRack>();
    for (int i = 0; i < BoosterRack::COUNT; ++i) {
        const BoosterLook& look = BOOSTER_LOOKS[i];
        const StockCard card = AddStockCard(i < CARDS_ON_TOP ? upper : lower, look.button,
                                            look.picture, Words(look.title));
        rack.slots[i] = {card.button, card.count};
    }
    return rack;
}

void BuildUICustomItem(SceneObject& root) {
    auto& popup = root.Add<UICustomItem>();
    root.Add<LoadoutReceipt>();
    const PopupFrame frame = AddPopupFrame(popup, {}, 864);
    popup.txtLevelCampaign = frame.title;
    AddDifficulty(frame.content, popup);
    AddEndless(frame, popup);
    popup.btnClose = Kit::AddCloseButton(frame.panel);

    popup.rack = AddBoosterRack(frame.content, Spot::Top(0, -190, 556, 358));
    // The rack has to exist first, since its lower row is found by name. The ship is not one of
    // the rack's slots, so its button and picture go to the popup instead.
    const StockCard ship = AddStockCard(*popup.rack->Object().Find("lower"), "btnSpaceship",
                                        "items/start_ship", Words("booster_ship"));
    popup.btnSpaceship = ship.button;
    popup.imgSpaceship = ship.picture;
    // Beacon i belongs to slot i, and the last entry to the ship.
    for (int i = 0; i < BoosterRack::COUNT; ++i) {
        popup.animatorItem[i] = AddBeacon(*popup.rack->slots[i].button);
    }
    popup.animatorItem.back() = AddBeacon(ship.button);

    AddQuestBox(frame.content, popup);
    popup.btnStart = Kit::AddButton(frame.content, "btnStart", Spot::Bottom(0, 0, 380, 108),
                                    Words("home_start"), Tone::Amber);
}

void BuildUIChooseSpaceship(SceneObject& root) {
    auto& popup = root.Add<UIChooseSpaceship>();
    const PopupFrame frame = AddPopupFrame(popup, Words("booster_ship"), 764);
    popup.btnOk = Kit::AddCloseButton(frame.panel, "btnOk");
    Kit::AddLabel(frame.content, "about", Spot::Top(0, 0, 556, 64), Words("booster_ship_effect"),
                  Voice::Note);
    SceneObject& grid =
        Kit::AddGrid(frame.content, "ships", Spot::Fill({0, 76, 0, 0}), STOCK_CARD_SIZE);
    // Index 0 stands for ship `FIRST_SHIP`, while the object names carry the ship's own number.
    for (int i = 0; i < UIChooseSpaceship::SHIP_CHOICES; ++i) {
        const int ship = UIChooseSpaceship::FIRST_SHIP + i;
        const StockCard card = AddStockCard(grid, fmt::format("btnSpaceship{}", ship),
                                            ShipArt::Hull(ship), ShipName(ship));
        popup.btnSpaceship[i] = card.button;
        popup.txtCountSpaceship[i] = card.count;
    }
}

void BuildUIDialogBuyItem(SceneObject& root) {
    auto& popup = root.Add<UIDialogBuyItem>();
    const PopupFrame frame = AddPopupFrame(popup, Words("btn_buy"), 624);
    // The boosters take indices 0 to 4 and the ships follow, so ship `FIRST_SHIP + i` is at 5 + i.
    // Anything that picks a sprite by index depends on this order.
    for (const BoosterLook& look : BOOSTER_LOOKS) {
        popup.listSprItem.emplace_back(look.picture);
    }
    for (int i = 0; i < UIChooseSpaceship::SHIP_CHOICES; ++i) {
        popup.listSprItem.push_back(ShipArt::Hull(UIChooseSpaceship::FIRST_SHIP + i));
    }
    // Halo and picture share a centre 90 units down: 50 - 140 and -15 - 75 are both -90. Move or
    // resize them together.
    Kit::AddHalo(frame.content, Spot::Top(0, 50, 280, 280), Theme::CYAN);
    popup.imgItem = Kit::AddPicture(frame.content, "imgItem", Spot::Top(0, -15, 150, 150), {});
    popup.txtEffect = Kit::AddLabel(frame.content, "effect", Spot::Top(0, -186, 556, 84), {});
    popup.txtGold =
        Kit::AddAmount(frame.content, "price", Spot::Top(0, -280, 300, 56), "icons/gold");
    popup.txtGold->color = Theme::GOLD;
    const NoAndYes answers = AddNoAndYes(frame.content);
    answers.no.onClick.Add(popup, &UIDialogBuyItem::OnClickNo);
    answers.yes.onClick.Add(popup, &UIDialogBuyItem::OnClickYes);
}
