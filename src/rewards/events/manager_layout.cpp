/*
 * Builds the event scene: the clock, a menu screen with a coin bar, and four panels laid over the
 * same area, of which the manager shows one at a time. BuildEvent() creates the manager first, and
 * the helpers then add widgets, store references to them in it and bind the buttons' handlers.
 * Many texts are left empty here because the manager fills them when it is enabled. Exchange items
 * and coin packs are built by walking the tables that the logic uses, so their order and number
 * follow those tables.
 */
#include "core/utilities/text_extensions.h"
#include "home/screen/menu_scene.h"
#include "rewards/events/exchange_award.h"
#include "rewards/events/manager.h"
#include "rewards/events/time_event.h"
#include "rewards/events/top_event.h"
#include "rewards/panel/reward_parts.h"
#include "rewards/rewards_builders.h"
#include "shop/purchases/catalogue.h"

namespace {

constexpr float WIDTH = 672;
// Room kept between the menu header and the panels for the bar that AddCoinBar() places.
constexpr float COIN_BAR_HEIGHT = 84;
// The heading takes 8 + 48 = 56 of this, which leaves a gap of 8 above the list.
constexpr float HEADING_HEIGHT = 64;
constexpr float RANK_ROW_HEIGHT = 68;
// Shared by the level frame and the gift frame, so either takes the same space in the main column.
constexpr float FRAME_HEIGHT = 520;

// Index `top` counts from 0, so row 0 is rank 1. The first three rows get medals and later ones a
// number. The medal test runs before the own-row test, so it relies on OWN_ROW not being below 3.
TopEvent& AddRankRow(SceneObject& parent, const Spot& spot, int top) {
    constexpr const char* MEDALS[] = {"medals/gold", "medals/silver", "medals/bronze"};
    constexpr int AVATAR_COUNT = 8;
    const bool isOwn = top == TopEvent::OWN_ROW;
    SceneObject& box =
        Kit::AddPanel(parent, "row", spot, isOwn ? Surface::SelectedCard : Surface::Inset);
    // Ranked rows stay hidden until ShowRows() finds an entry for them; the player's own row is
    // visible from the start.
    box.SetActive(isOwn);
    auto& row = box.Add<TopEvent>();
    row.top = top;
    const Spot rank = Spot::Left(14, 0, 52, 58);
    if (top < std::ssize(MEDALS)) {
        Kit::AddPicture(box, "rank", rank, MEDALS[top]);
    } else if (!isOwn) {
        Kit::AddLabel(box, "rank", rank, fmt::to_string(top + 1), Voice::Value);
    }
    // The pictures repeat after eight rows: row 0 has pilot1, row 7 has pilot8 and row 8 has
    // pilot1 again.
    row.Avatar = Kit::AddPicture(box, "avatar", Spot::Left(76, 0, 54, 54),
                                 fmt::format("avatars/pilot{}", top % AVATAR_COUNT + 1));
    row.Name =
        Kit::AddLabel(box, "name", Spot::Left(144, 0, 240, 44), {}, Voice::Body, Anchor::LEFT);
    // Display names are free text, so tags in them must not act as markup, and a long name must
    // stay on one line to fit the row.
    row.Name->richText = false;
    row.Name->wrap = false;
    row.Level = Kit::AddAmount(box, "level", Spot::Right(-170, 0, 90, 34), "icons/map");
    row.Acoin = Kit::AddAmount(box, "coins", Spot::Right(-12, 0, 150, 34), "icons/event_coin");
    return row;
}

// The podium and the leaderboard each get a note. Both go into one list, so ShowRows() switches
// them together.
void AddEmptyNote(Manager& view, SceneObject& parent) {
    view.emptyNotes.emplace_back(Kit::AddLabel(parent, "empty", Spot::Centre(0, -20, 520, 90),
                                               Words("msg_event_no_ranks"), Voice::Note)
                                     .Object());
}

void AddLevelFrame(Manager& view, SceneObject& main) {
    SceneObject& frame =
        Kit::AddPanel(main, "Levelframe", Spot::Sized(WIDTH, FRAME_HEIGHT), Surface::Frame);
    view.Levelframe = frame;
    // The halo belongs to the frame, so it vanishes with it in the gift phase. ShowPanel() also
    // switches it off by itself outside the main panel.
    view.fxEvent = Kit::AddHalo(frame, Spot::TopLeft(-6, 30, 300, 300), Theme::CRYSTAL);
    AddSparks(*view.fxEvent, "twinkle", {150, -150});
    Kit::AddPicture(frame, "trophy", Spot::TopLeft(34, -34, 220, 176), "packs/event_coins")
        .Object()
        .Add<Bobbing>(5);
    Kit::AddLabel(frame, "level", Spot::TopRight(-36, -34, 350, 40), Words("title_level"),
                  Voice::Heading);
    view.ProcessGame =
        Kit::AddLabel(frame, "ProcessGame", Spot::TopRight(-36, -74, 350, 92), {}, Voice::Banner);
    view.levelframe = Kit::AddBar(frame, "bar", Spot::TopRight(-36, -174, 350, 28), Theme::CRYSTAL);
    view.RewardLevel =
        Kit::AddFigureRow(frame, "RewardLevel", Spot::Top(0, -228, 600, Theme::ROW_HEIGHT),
                          Words("msg_event_level_reward"), "icons/event_coin");
    view.RewardWave =
        Kit::AddFigureRow(frame, "RewardWave", Spot::Top(0, -306, 600, Theme::ROW_HEIGHT),
                          Words("msg_event_wave_reward"), "icons/event_coin");
    Kit::AddButton(frame, "btnStartEvent", Spot::Bottom(0, 24, 420, 104), Words("btn_event_play"),
                   Tone::Amber)
        .onClick.Add(view, &Manager::StartEventGame);
}

void AddGiftFrame(Manager& view, SceneObject& main) {
    SceneObject& frame =
        Kit::AddPanel(main, "GiveGift", Spot::Sized(WIDTH, FRAME_HEIGHT), Surface::Frame);
    view.GiveGift = frame;
    // Hidden until Manager::OnEnable() finds the event in its gift phase.
    frame.SetActive(false);
    Kit::AddHalo(frame, Spot::Centre(0, 56, 380, 380));
    Kit::AddPicture(frame, "gift", Spot::Centre(0, 56, 170, 170), "items/gift");
    view.Title = Kit::AddLabel(frame, "Title", Spot::Top(0, -28, 600, 60), {}, Voice::Title);
    view.GiftCoin =
        Kit::AddAmount(frame, "GiftCoin", Spot::Bottom(-120, 150, 260, 52), "icons/gold");
    view.GifCrystal =
        Kit::AddAmount(frame, "GifCrystal", Spot::Bottom(140, 150, 200, 52), "icons/crystal");
    view.btnClaimGift = Kit::AddButton(frame, "btnClaimGift", Spot::Bottom(0, 24, 420, 104),
                                       Words("btn_claim"), Tone::Amber);
    view.btnClaimGift->onClick.Add(view, &Manager::ClamGiveEvent);
    // One press has two effects: ClamGiveEvent() pays the gift and ButtonGiveGift() stores the
    // mark that it was taken.
    view.btnClaimGift->onClick.Add(view, &Manager::ButtonGiveGift);
}

// The column stacks its parts in the order they are added: the level or gift frame, the podium,
// then the two buttons.
void AddMain(Manager& view, SceneObject& main) {
    AddLevelFrame(view, main);
    AddGiftFrame(view, main);
    SceneObject& podium = Kit::AddPanel(main, "podium", Spot::Sized(WIDTH, 300));
    Kit::AddLabel(podium, "title", Spot::Top(0, -12, 600, 44), Words("title_top_pilots"),
                  Voice::Heading);
    for (int top = 0; top < 3; ++top) {
        // Rows are 74 apart, and the third ends at 64 + 148 + 68 = 280, inside the podium's height
        // of 300.
        const Spot spot = Spot::Top(0, -64 - (RANK_ROW_HEIGHT + 6) * top, 640, RANK_ROW_HEIGHT);
        view.topeventMain.emplace_back(AddRankRow(podium, spot, top));
    }
    AddEmptyNote(view, podium);

    SceneObject& row = Kit::AddRow(main, "buttons", Spot::Sized(WIDTH, 124));
    // Two tiles of 329 leave 672 - 658 = 14 between them.
    const Spot tile = Spot::Sized(329, 124);
    Kit::AddTileButton(row, "btnLeaderBoard", tile, "icons/trophy", Words("title_leaderboard"))
        .onClick.Add(view, &Manager::ButtonLeaderBoard);
    Kit::AddTileButton(row, "btnExchange", tile, "icons/gift", Words("title_exchange"))
        .onClick.Add(view, &Manager::ButtonExchange);
}

/// Answers the content of a list under the panel's heading.
SceneObject& AddHeadedList(SceneObject& panel, TextKey heading, float footHeight = 0) {
    Kit::AddLabel(panel, "heading", Spot::Top(0, -8, WIDTH, 48), Words(heading), Voice::Heading);
    // The list takes what the heading and the foot leave free, so a widget placed in the foot
    // stays put while the list scrolls.
    const Spot spot = Spot::Fill({.top = HEADING_HEIGHT, .bottom = footHeight});
    return Kit::ContentOf(Kit::AddList(panel, "list", spot, 10));
}

void AddLeaderboard(Manager& view, SceneObject& panel) {
    // The foot of 124 holds the player's own row, 88 high, and the margin below it.
    SceneObject& list = AddHeadedList(panel, "title_leaderboard", 124);
    // The rows are made once and reused: ShowRows() only shows or hides them, so entries past the
    // last row are not displayed.
    for (int top = 0; top < Manager::LEADERBOARD_ROWS; ++top) {
        view.topeventleader.emplace_back(
            AddRankRow(list, Spot::Sized(WIDTH, RANK_ROW_HEIGHT), top));
    }
    AddEmptyNote(view, panel);
    // Not added to topeventleader, so ShowRows() never hides it, even when the leaderboard is
    // empty.
    AddRankRow(panel, Spot::Bottom(0, Theme::MARGIN, WIDTH, 88), TopEvent::OWN_ROW);
}

void AddExchangeGoods(SceneObject& card, int task) {
    if (task < ExchangeAward::WING_TASK) {
        float x = 20;
        for (const Reward& reward : ExchangeAward::PACKS[task - 1]) {
            Kit::AddPicture(card, "picture", Spot::Left(x, 0, 84, 84), reward.Picture());
            Kit::AddLabel(card, "figure", Spot::Left(x + 90, 0, 106, 44), reward.Figure(),
                          Voice::Value, Anchor::LEFT);
            // A reward takes 90 + 106 = 196 of this step. The second one ends at 416, clear of the
            // button, which starts at 672 - 18 - 216 = 438.
            x += 200;
        }
        return;
    }
    // In task order from WING_TASK: tasks 8, 9 and 10 read elements 0, 1 and 2. Another task in
    // PRICES needs an entry here too, or the index runs past the end. The skins must match those
    // that ExchangeAward grants.
    const std::pair<Sprite, const char*> specials[] = {
        {"portraits/wing2", "title_event_wing"},
        {ShipArt::Portrait(2, 2), "title_event_skin"},
        {ShipArt::Portrait(8, 1), "title_event_skin"}};
    const auto& [picture, name] = specials[task - ExchangeAward::WING_TASK];
    Kit::AddPicture(card, "picture", Spot::Left(16, 0, 150, 106), picture);
    Kit::AddLabel(card, "name", Spot::Left(180, 0, 240, 80), Words(name), Voice::Value,
                  Anchor::LEFT)
        .color = Theme::GOLD;
}

ExchangeAward& AddExchangeItem(Manager& view, SceneObject& list, int task) {
    SceneObject& card = Kit::AddPanel(list, "item", Spot::Sized(WIDTH, 120), Surface::Card);
    AddExchangeGoods(card, task);
    const Spot place = Spot::Right(-18, -2, 216, 84);
    Button& button = Kit::AddButton(card, fmt::format("btnExchange{}", task), place,
                                    "icons/event_coin", Caption());
    // The component must sit on the button's own object, because review() looks for a Button there
    // and hides that object once the item is taken. The shade and the check mark belong to the
    // card, so they can show without the button.
    auto& item = button.Object().Add<ExchangeAward>();
    button.onClick.Add(item, &ExchangeAward::ClickExchange);
    item.task = task;
    item.acoinexchange = ExchangeAward::PRICES[task - 1];
    item.manager = view;
    item.AcoinExchange = Kit::LabelOf(button);
    item.deactive = Kit::AddPlate(card, "deactive", Spot::Fill(), Kit::SpriteOf(Surface::Card),
                                  Theme::NIGHT.WithAlpha(0.35f))
                        .Object();
    // Placed exactly where the button is, so the check mark replaces it after the purchase.
    item.exchageDone =
        Kit::AddPicture(card, "exchageDone", place, "icons/check", Theme::GOOD).Object();
    return item;
}

void AddCoinPack(Manager& view, SceneObject& list, const Manager::CoinPack& pack) {
    SceneObject& card = Kit::AddPanel(list, "pack", Spot::Sized(WIDTH, 160), Surface::Card);
    // Grows with the packs added so far, from 112 for the first to 176 for the fifth, so it must
    // be read before this pack's label is added below. At 0.8 of that, the tallest picture is
    // 140.8 high and fits the card's 160.
    const float size = 112 + 16 * static_cast<float>(view.pricepack.size());
    Kit::AddPicture(card, "picture", Spot::Centre(-230, 0, size, size * 0.8f), "packs/event_coins");
    Kit::AddLabel(card, "coins", Spot::Left(214, 0, 210, 60), Grouped(pack.coins), Voice::Title,
                  Anchor::LEFT);
    Button& buy = Kit::AddButton(card, pack.sku, Spot::Right(-20, -2, 206, 92),
                                 Catalogue::ListPrice(pack.sku));
    buy.onClick.Add(view, [&view, coins = pack.coins] { view.inappp(coins); });
    // Adding in skuPack order keeps pricepack[i] the label of skuPack[i], which OnpenIap() depends
    // on.
    view.pricepack.emplace_back(Kit::LabelOf(buy));
}

void AddCoinBar(Manager& view, SceneObject& screen) {
    // Offsets below the top edge are negative, so the bar starts 8 above the header's lower edge.
    const float top = 8 - MENU_HEADER_HEIGHT;
    view.framecoin = Kit::AddFigureRow(
        screen, "coins", Spot::TopLeft(Theme::MARGIN, top, WIDTH - 88, Theme::ROW_HEIGHT),
        Words("msg_event_coin"), "icons/event_coin");
    const Spot plus = Spot::TopRight(-Theme::MARGIN, top, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE);
    Kit::AddIconButton(screen, "btnCoins", plus, "icons/plus", Tone::Blue)
        .onClick.Add(view, &Manager::OnpenIap);
}

}  // namespace

void BuildEvent(SceneObject& scene) {
    scene.AddChild("TimeEvent").Add<TimeEvent>();
    SceneObject& screen = AddMenuScene(scene, BackType::EVENT, "mission2").screen;
    AddMenuTitle(screen, Words("title_loading_event"));
    auto& view = screen.Add<Manager>();
    AddCoinBar(view, screen);

    const Spot body = Spot::Fill({.top = MENU_HEADER_HEIGHT + COIN_BAR_HEIGHT});
    view.Main = Kit::AddColumn(screen, "Main", body);
    view.Leadboard = Kit::AddBox(screen, "Leadboard", body);
    view.Exchange = Kit::AddBox(screen, "Exchange", body);
    view.Iap = Kit::AddBox(screen, "Iap", body);
    AddMain(view, *view.Main);
    AddLeaderboard(view, *view.Leadboard);
    SceneObject& items = AddHeadedList(*view.Exchange, "title_exchange");
    // Tasks count from 1, while the price and pack tables are read at task - 1.
    for (int task = 1; task <= std::ssize(ExchangeAward::PRICES); ++task) {
        view.exchange.emplace_back(AddExchangeItem(view, items, task));
    }
    SceneObject& packs = AddHeadedList(*view.Iap, "title_buy_event_coins");
    for (const Manager::CoinPack& pack : Manager::skuPack) {
        AddCoinPack(view, packs, pack);
    }
}
