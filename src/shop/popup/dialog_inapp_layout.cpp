/*
 * Builds the shop popup and wires it to DialogInapp. BuildDialogInapp adds the component first,
 * because the helpers after it store their widgets in its fields and bind clicks to its methods.
 * From the top of the frame come the VIP strip, the free gold strip, the tabs and one list per
 * tab; the gold receipt shares their space. Every product, whatever its card looks like, gets its
 * button from AddBuyButton, and sale packs also pass through AllowSale.
 */
#include "core/utilities/text_extensions.h"
#include "shop/buttons/inapp_button.h"
#include "shop/goods/goods_layout.h"
#include "shop/offers/sale_pack_type.h"
#include "shop/offers/sale_packs.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/purchases/catalogue.h"
#include "shop/purchases/products.h"
#include "shop/shop_builders.h"

namespace {

using enum SalePackType;

constexpr float WIDTH = 624;
constexpr float STRIP_HEIGHT = 96;
/// Each strip, the tabs and the list keep one gap from the next.
constexpr float STRIP_STEP = STRIP_HEIGHT + Theme::GAP;
// Two strips lie above the tabs: VIP at 0 and free gold at STRIP_STEP. Spots take these distances
// negated, as down is negative.
constexpr float TABS_TOP = 2 * STRIP_STEP;
constexpr float TAB_HEIGHT = 76;
constexpr Vector2 CELL{198, 330};
constexpr float ROW_HEIGHT = 196;
/// Where a pack row's words and goods start, right of its picture.
constexpr float ROW_TEXT_LEFT = 172;

// The coin is the product number that ShopProduct goes by, and the sku is the store's name for the
// same product, so the two must be changed together.
struct ItemLook {
    int coin;
    std::string_view sku;
    const char* nameKey;
    std::string_view picture;
};

// DroneTicket is a sale pack, number 4, that is listed with the items; that number is what later
// gives its card a sale ribbon.
constexpr ItemLook ITEMS[] = {
    {Products::POWER_UPS, "powers", "shop_power_pack", "items/power"},
    {Products::SUPERS, "supers", "title_super_pack", "items/super"},
    {Products::LIVES, "lives", "title_heart_pack", "items/life"},
    {Products::BOMBS, "bombs", "title_bomb_pack", "items/bomb"},
    {Products::SHIELDS, "shields", "title_shield_pack", "items/shield"},
    {static_cast<int>(DroneTicket), "droneticket", "txt_drone_ticket", "icons/ticket"},
};

// The order here is the order of the rows, independent of the enum's. X2InappGold is left out
// because it gets words in place of a goods row, so AddPacks adds it by itself.
constexpr SalePackType PACKS[] = {OfferPack, SupplyPack,    GunPack,         KingPack,
                                  UltraPack, LegendaryPack, MillionairePack, SuperShip,
                                  FlowShip,  LaserShip,     ArrangeShip,     ThroughShip};

/// Named after the product, as in "buy_item199".
InappButton& AddBuyButton(SceneObject& card, const Spot& spot, int coin, std::string_view sku) {
    Button& button = Kit::AddButton(card, fmt::format("buy_{}", sku), spot, {});
    // The component sits on the button, so its object's parent is the card; AddPacks and
    // AddPerkRow reach the card that way.
    auto& product = button.Object().Add<InappButton>();
    product.sku = sku;
    product.coin = coin;
    product.priceText = Catalogue::ListPrice(sku);
    product.coinText = Kit::LabelOf(button);
    button.onClick.Add(product, &InappButton::ClickBuy);
    return product;
}

// Call this after AddBuyButton, because the sale price is looked up by the sku stored there. The
// ribbon and the struck-out price share one hidden marker, so switching the marker shows or hides
// both.
void AllowSale(InappButton& product, SceneObject& card, const Spot& ribbon, const Spot& oldPrice) {
    SceneObject& marker = Kit::AddBox(card, "saleactive");
    marker.SetActive(false);
    Kit::AddRibbon(marker, "ribbon", ribbon, Words("shop_sale"));
    product.txtSale = Kit::AddLabel(marker, "txtSale", oldPrice, {}, Voice::Tag);
    AddStrike(*product.txtSale, 84);
    product.saleactive = marker;
    // A sale has a catalogue entry of its own, under the sku plus the suffix, so a pack that
    // allows a sale needs both entries.
    product.priceSale = Catalogue::ListPrice(product.sku + std::string(Catalogue::SALE_SUFFIX));
    product.bgPack1 = card.Require<Image>();
    product.sprSale = Kit::SpriteOf(Surface::SelectedCard);
}

SceneObject& AddCell(const ScrollView& list, Color light) {
    SceneObject& card =
        Kit::AddPanel(Kit::ContentOf(list), "product", Spot::Sized(CELL.x, CELL.y), Surface::Card);
    Kit::AddPicture(card, "light", Spot::Top(0, -40, 196, 196), "ui/glow_round",
                    light.WithAlpha(0.35f))
        .additive = true;
    return card;
}

Spot CellButtonSpot() {
    return Spot::Bottom(0, 12, CELL.x - 24, Theme::TOUCH_SIZE);
}

void AddCurrencyPacks(const ScrollView& list, std::span<const Products::CurrencyPack> packs,
                      std::string_view currency, Color light) {
    // Pictures are numbered by position from 1: the first gold pack shows packs/gold1 and the
    // second packs/gold2. Reordering the packs changes their pictures, and a further pack needs a
    // further picture.
    for (int size = 1; const Products::CurrencyPack& pack : packs) {
        SceneObject& card = AddCell(list, light);
        Kit::AddAmount(card, "amount", Spot::Top(0, -18, CELL.x - 20, 40), PictureOf(pack.currency),
                       Grouped(pack.amount))
            .color = light;
        Kit::AddPicture(card, "picture", Spot::Top(0, -62, 190, 160),
                        fmt::format("packs/{}{}", currency, size++));
        Text& doubled = Kit::AddRibbon(card, "gobPlus", Spot::Bottom(0, 90, 140, 50), "+100%");
        // The field takes the label's parent, the whole ribbon, because hiding the label alone
        // would leave an empty band.
        AddBuyButton(card, CellButtonSpot(), pack.coin, pack.sku).gobPlus =
            doubled.Object().Parent();
    }
}

void AddItems(const ScrollView& list) {
    for (const ItemLook& item : ITEMS) {
        // The card has room for one amount, so it shows the first reward only; the product must
        // have at least one.
        const Reward lot = Products::ShopProduct(item.coin).front();
        SceneObject& card = AddCell(list, Theme::CYAN);
        Text& name = Kit::AddLabel(card, "name", Spot::Top(0, -12, CELL.x - 20, 56),
                                   Words(item.nameKey), Voice::Value);
        name.size = 24;
        name.wrap = true;
        Kit::AddPicture(card, "picture", Spot::Top(0, -68, 116, 116), item.picture);
        Kit::AddLabel(card, "amount", Spot::Bottom(0, 108, 120, 36), fmt::format("x{}", lot.amount),
                      Voice::Value)
            .color = Theme::CYAN;
        InappButton& product = AddBuyButton(card, CellButtonSpot(), item.coin, item.sku);
        // Numbers below SALE_PACK_COUNT are sale packs, as with DroneTicket at 4; other items get
        // no sale marker.
        if (item.coin < Products::SALE_PACK_COUNT) {
            AllowSale(product, card, Spot::Top(0, -142, 160, 46), Spot::Bottom(0, 84, 120, 26));
        }
    }
}

InappButton& AddPackRow(const ScrollView& list, int coin, std::string_view sku, Sprite picture,
                        const Caption& name) {
    SceneObject& card = Kit::AddPanel(Kit::ContentOf(list), "product",
                                      Spot::Sized(WIDTH, ROW_HEIGHT), Surface::Card);
    Kit::AddPicture(card, "picture", Spot::Left(8, 0, 156, 146), std::move(picture));
    // The title runs from 172 to 428 and the button starts at 624 - 14 - 160 = 450, so a long name
    // wraps before it reaches the button.
    Text& title = Kit::AddLabel(card, "name", Spot::TopLeft(ROW_TEXT_LEFT, -14, 256, 68), name,
                                Voice::Value, Anchor::LEFT);
    title.size = 27;
    title.wrap = true;
    InappButton& product = AddBuyButton(card, Spot::TopRight(-14, -12, 160, 76), coin, sku);
    // X2InappGold is number 10, so its row gets the sale marker too.
    if (coin < Products::SALE_PACK_COUNT) {
        AllowSale(product, card, Spot::TopLeft(12, -8, 156, 46), Spot::BottomLeft(32, 8, 120, 30));
    }
    return product;
}

// The words end at 172 + 310 = 482, short of the goods that the no-ads row places from 508 on.
void AddPerkRow(InappButton& product, const Caption& words) {
    Kit::AddLabel(*product.Object().Parent(), "perk", Spot::BottomLeft(ROW_TEXT_LEFT, 16, 310, 84),
                  words, Voice::Note, Anchor::LEFT);
}

void AddPacks(const ScrollView& list) {
    for (const SalePackType type : PACKS) {
        const int coin = static_cast<int>(type);
        const InappButton& product = AddPackRow(list, coin, SalePacks::Sku(coin),
                                                SalePacks::Picture(coin), SalePacks::Name(coin));
        AddGoodsRow(*product.Object().Parent(),
                    Spot::BottomLeft(ROW_TEXT_LEFT, 12, WIDTH - ROW_TEXT_LEFT - 8, 100),
                    Products::ShopProduct(coin))
            .Require<RowLayout>()
            .alignment = Anchor::LEFT;
    }
    // The sku is written out because SalePacks::Sku returns an empty one for X2InappGold, which
    // would leave the button named "buy_" and no product to price.
    AddPerkRow(AddPackRow(list, static_cast<int>(X2InappGold), "doublegold", "packs/double_gold",
                          Words("title_double_gold")),
               Words("msg_double_gold"));

    InappButton& noAds = AddPackRow(list, Products::REMOVE_ADS, "removeads", "items/no_ads",
                                    Words("btn_remove_ads"));
    AddPerkRow(noAds, Words("msg_remove_ads_forever"));
    SceneObject& card = *noAds.Object().Parent();
    AddGoodsRow(card, Spot::BottomRight(-14, 12, 102, 92), Products::ShopProduct(noAds.coin));
    // This label takes the buy button's exact spot and starts hidden. It goes into gobPlus, which
    // on currency cards holds the +100% ribbon, so what that field shows depends on the product.
    Text& owned = Kit::AddLabel(card, "gobPlus", Spot::TopRight(-14, -12, 160, 76),
                                Words("popup_you_have_this"), Voice::Value);
    owned.color = Theme::GOOD;
    owned.Object().SetActive(false);
    noAds.gobPlus = owned.Object();
}

void AddTabs(DialogInapp& shop, SceneObject& content) {
    struct TabLook {
        std::string_view button;
        std::string_view group;
        const char* nameKey;
        void (DialogInapp::*open)();
    };
    // The rows must keep the order of the TAB_ constants, because the position here becomes the
    // index in shop.tabs.
    constexpr TabLook LOOKS[] = {
        {"btnGold", "groupCoins", "msg_gold", &DialogInapp::HandClickCoins},
        {"btnPack", "groupPacks", "shop_tab_packs", &DialogInapp::HandClickPacks},
        {"btnItem", "groupItems", "shop_tab_items", &DialogInapp::HandClickItems},
        {"btnCrystal", "groupCrystal", "shop_tab_crystals", &DialogInapp::HandClickCrystal},
    };
    // Four tabs of 151 and three gaps of 6 come to 622, just inside the 624.
    SceneObject& row = Kit::AddRow(content, "tabs", Spot::Top(0, -TABS_TOP, WIDTH, TAB_HEIGHT), 6);
    // Clear of the frame's corner at the foot, with room for two rows of cells.
    const Spot below = Spot::Fill({0, TABS_TOP + TAB_HEIGHT + Theme::GAP, 0, Theme::GAP});
    for (int index = 0; const TabLook& look : LOOKS) {
        DialogInapp::Tab& tab = shop.tabs[index];
        tab.button =
            Kit::AddTab(row, look.button, Spot::Sized(151, TAB_HEIGHT), Words(look.nameKey));
        tab.button->onClick.Add(shop, look.open);
        // Pack rows span the full width and need a plain list; the other tabs hold cells in a
        // grid.
        tab.group = index == DialogInapp::TAB_PACKS
                        ? Kit::AddList(content, look.group, below)
                        : Kit::AddGridList(content, look.group, below, CELL);
        // The index moves on here, after its last use in the loop. Only the gold group starts
        // active, to match the tab selected below.
        tab.group->Object().SetActive(index++ == DialogInapp::TAB_GOLD);
    }
    Kit::SetTabSelected(*shop.tabs[DialogInapp::TAB_GOLD].button, true);
    AddCurrencyPacks(*shop.tabs[DialogInapp::TAB_GOLD].group, Products::GoldPacks(), "gold",
                     Theme::GOLD);
    AddPacks(*shop.tabs[DialogInapp::TAB_PACKS].group);
    AddItems(*shop.tabs[DialogInapp::TAB_ITEMS].group);
    AddCurrencyPacks(*shop.tabs[DialogInapp::TAB_CRYSTAL].group, Products::CrystalPacks(),
                     "crystal", Theme::CRYSTAL);
}

void AddVipStrip(DialogInapp& shop, SceneObject& content) {
    constexpr float TILE = 116;
    constexpr float GAP = 10;
    SceneObject& banner =
        Kit::AddPanel(content, "banner",
                      Spot::TopLeft(0, 0, WIDTH - 2 * (TILE + GAP), STRIP_HEIGHT), Surface::Inset);
    // The three lines fill the same space, which works because ShowVipBanner leaves just one of
    // them active.
    const auto addLine = [&](std::string_view name, const Caption& words, Color color) -> Text& {
        Text& line = Kit::AddLabel(banner, name, Spot::Fill({16, 6, 16, 6}), words);
        line.size = 24;
        line.color = color;
        return line;
    };
    shop.greeting = addLine("greeting", Words("shop_greeting"), Theme::MUTED).Object();
    shop.firstBanner = addLine("firstBanner", Words("shop_first_purchase"), Theme::GOLD).Object();
    shop.txtSecondBanner = addLine("secondBanner", {}, Theme::GOLD);
    shop.secondBanner = shop.txtSecondBanner->Object();

    Kit::AddTileButton(content, "btnVip", Spot::TopRight(-TILE - GAP, 0, TILE, STRIP_HEIGHT),
                       "icons/vip", Words("vip_title"))
        .onClick.Add(shop, &DialogInapp::ClickGoVip);
    Kit::AddTileButton(content, "btnCard", Spot::TopRight(0, 0, TILE, STRIP_HEIGHT), "icons/cards",
                       Words("card_title"))
        .onClick.Add(shop, &DialogInapp::ClickGoCard);
}

void AddFreeGold(DialogInapp& shop, SceneObject& content) {
    SceneObject& strip = Kit::AddPanel(
        content, "freeGold", Spot::Top(0, -STRIP_STEP, WIDTH, STRIP_HEIGHT), Surface::Card);
    Kit::AddPicture(strip, "picture", Spot::Left(14, 0, 84, 84), "items/gift");
    shop.txtContentFreeGold =
        Kit::AddLabel(strip, "txtContentFreeGold", Spot::Left(110, 0, 296, STRIP_HEIGHT - 8), {},
                      Voice::Body, Anchor::LEFT);
    shop.txtContentFreeGold->size = 24;
    shop.btnFreeGold = Kit::AddButton(strip, "btnFreeGold", Spot::Right(-14, -2, 186, 80), {});
    // OnFrame already gives the locked button its waiting tone, so the white tint keeps disabling
    // from changing the colour again.
    shop.btnFreeGold->disabledTint = Color::WHITE;
    shop.btnFreeGold->onClick.Add(shop, &DialogInapp::ClickFreeGold);
    shop.txtCountVideo = Kit::LabelOf(*shop.btnFreeGold);
}

void AddGoldReceipt(DialogInapp& shop, SceneObject& content) {
    SceneObject& receipt =
        Kit::AddPanel(content, "fxReceiveGold", Spot::Centre(0, -120, 540, 460), Surface::Frame);
    // ReceiveFreeGold shows the receipt and PayFreeGold hides it, so it has to start hidden.
    receipt.SetActive(false);
    receipt.Add<PopIn>(0.5f);
    AddShowpiece(receipt, Spot::Top(0, -50, 340, 270), "packs/gold3");
    shop.txtGoldReceive =
        Kit::AddLabel(receipt, "txtGoldReceive", Spot::Bottom(0, 36, 480, 80), {}, Voice::Banner);
    shop.txtGoldReceive->size = 40;
    shop.txtGoldReceive->letterSpacing = 1;
    shop.fxReceiveGold = receipt;
}

}  // namespace

void BuildDialogInapp(SceneObject& root) {
    auto& shop = root.Add<DialogInapp>();
    const PopupFrame frame = AddPopupFrame(shop, Words("shop_title"), 1144, 688);
    // The wallet stays above popups, and must not cover the title.
    Widget::Of(frame.panel).SetAnchoredPosition({0, -48});
    AddVipStrip(shop, frame.content);
    AddFreeGold(shop, frame.content);
    AddTabs(shop, frame.content);
    AddGoldReceipt(shop, frame.content);
    Kit::AddCloseButton(frame.panel).onClick.Add(shop, &DialogInapp::OnClickNo);
}
