/*
 * Builds the popups for sale packs, best sales and start packs, and links their labels and buttons
 * to the components that run them. Sale packs and best sales share one build: `AddPack` makes a
 * hidden box with picture and goods, `AddPrices` adds the two price labels, and a component gets
 * the product ids and list prices. Sale pack types count from 0, while best sales and start packs
 * count from 1.
 */
#include "core/localization/tr.h"
#include "shop/buttons/sale_entries.h"
#include "shop/buttons/start_pack_buttons.h"
#include "shop/goods/goods_layout.h"
#include "shop/offers/dialog_sale_item.h"
#include "shop/offers/sale_pack_type.h"
#include "shop/offers/sale_packs.h"
#include "shop/offers/start_pack_controller.h"
#include "shop/offers/ui_best_sale.h"
#include "shop/offers/ui_recommend_startpack.h"
#include "shop/popup/dialog_inapp.h"
#include "shop/purchases/catalogue.h"
#include "shop/purchases/products.h"
#include "shop/shop_builders.h"

namespace {

constexpr float OFFER_HEIGHT = 950;
constexpr float WIDTH = 556;

struct BestSaleLook {
    std::string_view picture;
    const char* nameKey;
    /// The product that sells the same goods at their regular price.
    std::string_view regularSku;
};

// Place 0 is best sale 1. A missing entry would still build, but with a null `nameKey`, so the
// table must grow with `BEST_SALE_COUNT`.
constexpr BestSaleLook BEST_SALES[Products::BEST_SALE_COUNT] = {
    {"packs/crystal5", "txt_crystal_pack", "crystal6"},
    {"portraits/ship9", "shop_flagship", "ship9"},
    {"packs/legendary", "shop_epic_chests", "epicchests"},
    {"packs/event_coins", "msg_event_coin", "ecoin1999"},
    {"packs/gold5", "shop_gold_hoard", "item4999"},
    {"packs/tickets", "shop_drone_tickets", "droneticket20"},
};
constexpr BestSaleLook SEASONAL_SALE{"packs/crystal6", "shop_season_pack", "crystal6"};

// Read at `number - 1` without a check, so `START_PACK_COUNT` must not pass the four pictures
// here.
constexpr std::string_view START_PACK_PICTURES[] = {"packs/starter", "portraits/ship5",
                                                    "portraits/ship6", "packs/legendary"};

Text& AddCountdown(const PopupFrame& frame, std::string_view name) {
    return Kit::AddRibbon(frame.content, name, Spot::Top(0, -4, 440, 72), {});
}

Text& AddPackName(SceneObject& parent, const Caption& name) {
    Text& label = Kit::AddLabel(parent, "name", Spot::Top(0, -392, WIDTH, 48), name, Voice::Value);
    label.size = 36;
    return label;
}

/// Switched off.
SceneObject& AddPack(const PopupFrame& frame, Sprite picture, const Goods& goods) {
    SceneObject& pack = Kit::AddBox(frame.content, "pack");
    pack.SetActive(false);
    AddShowpiece(pack, Spot::Top(0, -88, 400, 300), std::move(picture));
    // The doubling packs put a note in this same spot, so they must come with no goods or the two
    // would overlap.
    if (!goods.empty()) {
        AddGoodsRow(pack, Spot::Top(0, -456, WIDTH, 140), goods);
    }
    return pack;
}

struct Prices {
    Text& regular;
    SceneObject& strike;
    Text& reduced;
};

Prices AddPrices(SceneObject& pack) {
    // Stands 116 above the bottom, which clears the buy button's height of 104 by 12.
    SceneObject& row = Kit::AddRow(pack, "prices", Spot::Bottom(0, 116, WIDTH, 84));
    Text& regular = Kit::AddLabel(row, "regular", Spot::Sized(200, 84), {}, Voice::Value);
    regular.size = 38;
    Text& reduced = Kit::AddLabel(row, "reduced", Spot::Sized(250, 84), {}, Voice::Banner);
    reduced.size = 58;
    reduced.letterSpacing = 1;
    return {regular, AddStrike(regular, 150), reduced};
}

Button& AddBuyButton(SceneObject& pack, float x = 0, float width = 380) {
    return Kit::AddButton(pack, "btnBuy", Spot::Bottom(x, 0, width, 104), Words("btn_buy"),
                          Tone::Amber);
}

// Turns a pack with no price of its own into one marked as free. The regular price is hidden, the
// reduced one reads as free, and a second button leads to the shop tab whose packs it doubles.
void OfferDoubling(InappSaleController& entry) {
    SceneObject& pack = entry.Object();
    const bool gold = static_cast<SalePackType>(entry.type) == SalePackType::X2InappGold;
    SceneObject& note = Kit::AddPanel(pack, "note", Spot::Top(0, -456, WIDTH, 140), Surface::Inset);
    Kit::AddLabel(note, "text", Spot::Fill(Insets::All(16)),
                  Words(gold ? "shop_doubles_gold_packs" : "shop_doubles_crystal_packs"));
    entry.textSale->Object().SetActive(false);
    entry.textTrue->SetText(Tr("btn_free"));
    // Two buttons of 270 centred at 143 and -143 leave a gap of 16 and reach 278 to either side,
    // the full `WIDTH` of 556.
    entry.btnBuy = AddBuyButton(pack, 143, 270);
    Kit::AddButton(pack, "btnShop", Spot::Bottom(-143, 0, 270, 104), Words("shop_title"))
        .onClick.Add(entry, [&entry, gold] {
            entry.GoInapp(gold ? DialogInapp::TAB_GOLD : DialogInapp::TAB_CRYSTAL);
        });
}

SceneObject& AddSalePack(const PopupFrame& frame, int type) {
    SceneObject& pack = AddPack(frame, SalePacks::Picture(type), Products::SalePack(type));
    const Prices prices = AddPrices(pack);
    auto& entry = pack.Add<InappSaleController>();
    entry.type = type;
    // In this component `textTrue` is the reduced price and `textSale` the struck one, the reverse
    // of `InappBestSale` below.
    entry.textSale = prices.regular;
    entry.lineSale = prices.strike;
    entry.textTrue = prices.reduced;
    // A doubling pack leaves here without a product id or prices, since its label already reads as
    // free.
    if (Products::IsDoubling(type)) {
        OfferDoubling(entry);
        return pack;
    }
    entry.sku = SalePacks::Sku(type);
    entry.truePrice = Catalogue::ListPrice(entry.sku);
    // The reduced price is that of a second product, whose id is the regular one plus a suffix.
    entry.salePrice = Catalogue::ListPrice(entry.sku + std::string(Catalogue::SALE_SUFFIX));
    entry.btnBuy = AddBuyButton(pack);
    return pack;
}

// `number` counts from 1 and also names the sale product. The season changes the look and the
// goods but not that name, so number 1 still sells as `bestsale1`.
SceneObject& AddBestSale(const PopupFrame& frame, int number, bool inSeason) {
    const BestSaleLook& look = inSeason ? SEASONAL_SALE : BEST_SALES[number - 1];
    SceneObject& pack = AddPack(frame, look.picture, Products::BestSale(number, inSeason));
    AddPackName(pack, Words(look.nameKey));
    const Prices prices = AddPrices(pack);
    auto& entry = pack.Add<InappBestSale>();
    entry.type = number;
    entry.sku = look.regularSku;
    entry.skuSale = fmt::format("bestsale{}", number);
    entry.truePrice = Catalogue::ListPrice(entry.sku);
    entry.salePrice = Catalogue::ListPrice(entry.skuSale);
    entry.textTrue = prices.regular;
    entry.textSale = prices.reduced;
    entry.btnBuy = AddBuyButton(pack);
    return pack;
}

void AddStartPack(SceneObject& list, int number) {
    SceneObject& card = Kit::AddPanel(list, "pack", Spot::Sized(624, 208), Surface::Card);
    AddShowpiece(card, Spot::Left(14, 0, 160, 150), START_PACK_PICTURES[number - 1], Theme::BLUE);
    Kit::AddLabel(card, "name", Spot::TopLeft(186, -20, 150, 56), Words("shop_start_pack", number),
                  Voice::Value, Anchor::LEFT);
    AddGoodsRow(card, Spot::BottomLeft(186, 14, 422, 100), Products::StartPack(number))
        .Require<RowLayout>()
        .alignment = Anchor::LEFT;

    auto& entry = card.Add<UIElementStartpack>();
    entry.index = number;
    entry.sku = fmt::format("starter{}", number);
    entry.strPriceDefault = UIRecommendStartpack::priceDefault[number - 1];
    entry.btnBuy = Kit::AddButton(card, fmt::format("btnBuy{}", number),
                                  Spot::TopRight(-14, -12, 160, 76), {});
    entry.txtPrice = Kit::LabelOf(*entry.btnBuy);
    // The struck worth and the owned note take the same spot, so they would overlap if both were
    // switched on.
    const Spot besidePrice = Spot::TopRight(-180, -26, 104, 42);
    Text& worth = Kit::AddLabel(card, "worth", besidePrice,
                                UIRecommendStartpack::priceSale[number - 1], Voice::Tag);
    AddStrike(worth, 84);
    entry.iconSale = worth.Object();
    Text& owned =
        Kit::AddLabel(card, "owned", besidePrice, Words("popup_you_have_this"), Voice::Tag);
    owned.color = Theme::GOOD;
    entry.iconBuyed = owned.Object();
}

}  // namespace

void BuildDialogSaleItem(SceneObject& root) {
    auto& popup = root.Add<DialogSaleItem>();
    const PopupFrame frame = AddPopupFrame(popup, Tr("txt_only_today"), OFFER_HEIGHT);
    // The place in the list must equal the type, as `DialogSaleItem::Show` uses it as an index.
    for (int type = 0; type < Products::SALE_PACK_COUNT; ++type) {
        popup.pack.emplace_back(AddSalePack(frame, type));
    }
    popup.txtSale = frame.title;
    popup.txtCountdown = AddCountdown(frame, "txtCountdown");
    // One name label serves all packs, so it starts empty and `Show` fills it; the best sales
    // carry one each.
    popup.txtName = AddPackName(frame.content, {});
    Kit::AddCloseButton(frame.panel, "close").onClick.Add(popup, &DialogSaleItem::ClickClose);
}

void BuildUIBestSale(SceneObject& root) {
    auto& popup = root.Add<UIBestSale>();
    const PopupFrame frame = AddPopupFrame(popup, Words("shop_best_sale"), OFFER_HEIGHT);
    for (int number = 1; number <= Products::BEST_SALE_COUNT; ++number) {
        popup.listPack.emplace_back(AddBestSale(frame, number, false));
    }
    // Kept apart from the list, where number 1 already has its usual pack.
    popup.packFriday = AddBestSale(frame, 1, true);
    popup.txtTimeSale = AddCountdown(frame, "txtTimeSale");
    popup.txtTimeSale->SetText(Tr("shop_limited_time"));
    Kit::AddCloseButton(frame.panel).onClick.Add(popup, &UIBestSale::ClickClose);
}

void BuildStartPackController(SceneObject& root) {
    auto& popup = root.Add<StartPackController>();
    const PopupFrame frame = AddPopupFrame(popup, Words("btn_starter_pack"), 1020, 688);
    SceneObject& list = Kit::AddColumn(frame.content, "listPack", Spot::Fill({.top = 8}));
    for (int number = 1; number <= Products::START_PACK_COUNT; ++number) {
        AddStartPack(list, number);
    }
    Kit::AddCloseButton(frame.panel).onClick.Add(popup, &StartPackController::ClickClose);
}

void BuildUIRecommendStartpack(SceneObject& root) {
    AddPopupSheet(root.Add<UIRecommendStartpack>());
}
