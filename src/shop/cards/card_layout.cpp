/*
 * Builds the card screen: a grid of card buttons above a panel that holds one column of level rows
 * for each card. BuildCard walks LOOKS and fills the lists of CardManager in the same order, so
 * one index finds a card's button, mark, frame and details alike. AddOffer brings in the prices
 * from CardOffers and gives each row a BuyCardManager, which later switches between the price and
 * the owned mark.
 */
#include "core/screens/screens.h"
#include "core/widgets/image_change.h"
#include "home/screen/menu_scene.h"
#include "shop/cards/buy_card_manager.h"
#include "shop/cards/card_manager.h"
#include "shop/shop_builders.h"

namespace {

constexpr float WIDTH = 672;
// Made up of 2 above the grid, 346 of grid, 22 between and 686 of details.
constexpr float BODY_HEIGHT = 1056;
// Five cards across take 5 * 126 + 4 * 10 = 670 of the 672 available, so a wider card or gap would
// break the two rows of five.
constexpr Vector2 CARD{126, 168};
constexpr float CARD_GAP = 10;

// LOOKS runs parallel to CardOffers::CARDS: one index picks the look here and the stored card
// there, so reorder both together. Levels count from 1, so level 3 reads index 2 of each array.
struct CardLook {
    std::string_view picture;
    const char* effectKey;
    /// The figure in the effect's text, by level.
    std::array<int, Cards::MAX_LEVEL> figures;
    std::array<const char*, Cards::MAX_LEVEL> nameKeys;
};

// clang-format off
constexpr std::array<CardLook, CardOffers::CARDS.size()> LOOKS{{
    {"cards/shield_time", "card_msg_sheildTime", {2, 4, 6, 8},
     {"title_sheildTime_bronze", "title_sheildTime_silver", "title_sheildTime_gold",
      "title_sheildTime_platium"}},
    {"cards/super_time", "msg_increase_super_time", {2, 4, 6, 8},
     {"title_super_time_bronze", "title_super_time_silver", "title_super_time_gold",
      "title_super_time_platium"}},
    {"cards/damage", "msg_increase_spaceship_damage", {5, 10, 15, 20},
     {"title_damage_bronze", "title_damage_silve", "title_damage_gold", "title_damage_platium"}},
    {"cards/power", "msg_start_with_spaceship_power", {1, 2, 3, 4},
     {"title_power_up_bronze", "title_power_up_silver", "title_power_up_gold",
      "title_power_up_platium"}},
    {"cards/slow_bullet", "msg_slowdown_bullet_speed", {10, 15, 20, 25},
     {"title_bullet_slow_bronze", "title_bullet_slow_silve", "title_bullet_slow_gold",
      "title_bullet_slow_platium"}},
    {"cards/slow_enemy", "msg_slowdown_speed", {10, 15, 20, 25},
     {"title_slowdown_bronze", "title_slowdown_silve", "title_slowdown_gold",
      "title_slowdown_platium"}},
    // Bombs do not read this card, so its text promises only what it gives.
    {"cards/bomb_damage", "card_combat_power", {},
     {"title_bombDamage_bronze", "title_bombDamage_silver", "title_bombDamage_gold",
      "title_bombDamage_platium"}},
    {"cards/drone_time", "card_drone_time", {2, 4, 6, 8},
     {"card_drone_bronze", "card_drone_silver", "card_drone_gold", "card_drone_platinum"}},
    {"cards/quest_drop", "card_quest_drop", {1, 2, 3, 4},
     {"card_quest_bronze", "card_quest_silver", "card_quest_gold", "card_quest_platinum"}},
    {"cards/lucky_ship", "card_msg_lucky_ship", {5, 10, 15, 20},
     {"title_lucky_ship_bronze", "title_lucky_ship_silver", "title_lucky_ship_gold",
      "title_lucky_ship_platium"}},
}};
// clang-format on

Sprite FrameOf(int level) {
    return fmt::format("cards/level{}", level);
}

void AddCardButton(SceneObject& grid, CardManager& cards, int card) {
    Button& button =
        Kit::AddBareButton(grid, fmt::format("card{}", card), Spot::Sized(CARD.x, CARD.y));
    // card is captured by value, because the parameter is gone by the time of a click.
    button.onClick.Add(cards, [&cards, card] { cards.OnLickCard(card); });
    SceneObject& mark = Kit::AddBox(button.Object(), "selected");
    // Negative insets grow the plate past the button: 30 on each side turns 126 x 168 into 186 x
    // 228.
    Kit::AddPlate(mark, "glow", Spot::Fill(Insets::All(-30)), "ui/glow", Theme::CYAN).additive =
        true;
    Kit::AddPlate(mark, "edge", Spot::Fill(Insets::All(-4)), Kit::SpriteOf(Surface::SelectedCard));
    // Must agree with the details that BuildCard leaves switched on, which are also those of card
    // 0.
    mark.SetActive(card == 0);
    cards.listSelect.emplace_back(mark);

    Kit::AddPlate(button.Object(), "picture", Spot::Fill(), LOOKS[card].picture);
    Image& frame = Kit::AddPlate(button.Object(), "level", Spot::Fill(), FrameOf(0));
    auto& levels = frame.Object().Add<ImageChange>();
    levels.tmp = frame;
    // Starts at 0, the frame for a card with no level yet, so that a frame's place in listSprite
    // equals its level.
    for (int level = 0; level <= Cards::MAX_LEVEL; ++level) {
        levels.listSprite.push_back(FrameOf(level));
    }
    cards.changeList.emplace_back(levels);
}

BuyCardManager& AddOffer(SceneObject& row, const Spot& spot, int card, int level) {
    const std::optional<CardPrice> price = CardOffers::PriceOf(card, level);
    if (!price) {
        // Without a price the component goes on the row itself. It needs notBuy, since Redraw then
        // returns before it would hide its own object, here the entire row.
        auto& marker = row.Add<BuyCardManager>(CardOffers::CARDS[card], level);
        marker.notBuy = true;
        return marker;
    }
    const Sprite coin = price->currency == CardCurrency::Gold ? "icons/gold" : "icons/crystal";
    Button& button = Kit::AddButton(row, fmt::format("buyLevel{}", level), spot, coin, {});
    auto& offer = button.Object().Add<BuyCardManager>(CardOffers::CARDS[card], level);
    button.onClick.Add(offer, &BuyCardManager::ClickBuy);
    // No skuInapp or costInapp is set, so a price here must be in gold or crystals, not money.
    offer.typeBuy = price->currency;
    offer.cost = price->cost;
    offer.requireStar = price->stars;
    offer.txtCost = Kit::LabelOf(button);
    // Belongs to the row and not to the button, so hiding the button does not hide it; Redraw
    // switches it separately.
    offer.txtRequire =
        Kit::AddLabel(row, "txtRequire", Spot::BottomRight(-8, 6, 202, 36), {}, Voice::Note);
    offer.txtRequire->size = 20;
    offer.txtRequire->color = Theme::AMBER;
    return offer;
}

void AddLevelRow(SceneObject& detail, int card, int level) {
    const CardLook& look = LOOKS[card];
    SceneObject& row = Kit::AddPanel(detail, "level", Spot::Sized(624, 150), Surface::Inset);
    const Spot picture = Spot::Left(12, 0, 96, 128);
    Kit::AddPlate(row, "picture", picture, look.picture);
    Kit::AddPlate(row, "frame", picture, FrameOf(level));
    Kit::AddLabel(row, "name", Spot::TopLeft(124, -18, 290, 40), Words(look.nameKeys[level - 1]),
                  Voice::Value, Anchor::LEFT)
        .size = 26;
    Kit::AddLabel(row, "effect", Spot::TopLeft(124, -62, 270, 80),
                  Words(look.effectKey, look.figures[level - 1]), Voice::Note, Anchor::TOP_LEFT);

    const Spot right = Spot::Right(-14, 4, 190, 78);
    Text& owned = Kit::AddAmount(row, "txtHaveThis", Spot::Right(-14, 0, 190, 40), "icons/check",
                                 Words("popup_you_have_this"));
    owned.color = Theme::GOOD;
    // The owned mark and the price button share the right end of the row, and Redraw shows one or
    // the other. The parent is handed over so that the icon goes with the text.
    AddOffer(row, right, card, level).txtHaveThis = owned.Object().Parent();
}

}  // namespace

void BuildCard(SceneObject& scene) {
    SceneObject& screen = AddMenuScene(scene, BackType::MENU).screen;
    AddMenuTitle(screen, Words("card_screen_title"));
    auto& cards = scene.AddChild("CardManager").Add<CardManager>();
    SceneObject& body = Kit::AddBox(
        screen, "body", Spot::Centre(0, 12 - MENU_HEADER_HEIGHT / 2, WIDTH, BODY_HEIGHT));
    SceneObject& grid =
        Kit::AddGrid(body, "cards", Spot::Top(0, -2, WIDTH, 2 * CARD.y + CARD_GAP), CARD, CARD_GAP);
    SceneObject& panel =
        Kit::AddPanel(body, "details", Spot::Bottom(0, 0, WIDTH, 686), Surface::Frame);
    for (int card = 0; card < std::ssize(LOOKS); ++card) {
        AddCardButton(grid, cards, card);
        // Insets of 28 above and below leave 630 of the panel's 686, which is exactly four rows of
        // 150 and three gaps of 10.
        SceneObject& detail = Kit::AddColumn(panel, "detail", Spot::Fill({24, 28, 24, 28}), 10);
        detail.SetActive(card == 0);
        for (int level = 1; level <= Cards::MAX_LEVEL; ++level) {
            AddLevelRow(detail, card, level);
        }
        cards.listCard.emplace_back(detail);
    }
}
