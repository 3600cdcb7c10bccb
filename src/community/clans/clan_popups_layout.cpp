/*
 * Builds the clan popups as scene objects, along with the shell, stepper and list builders they
 * share. AddClanPopups runs the builders in turn: each makes a hidden popup, stores its reference
 * in the home manager, fills the content box and leaves the changing widgets in the popup's
 * fields. Rows for clans, members and requests are made up front in fixed numbers and hidden,
 * ready for data to be written into them. The shell's close button and the plain OK buttons go
 * through the home manager's BackAction rather than hiding a popup themselves. BuildUIClanInfor
 * stands apart and uses a different frame.
 */
#include <array>

#include "community/clans/clan_builders.h"
#include "community/clans/clan_home_manager.h"
#include "community/clans/clan_layout_parts.h"
#include "community/clans/clan_lists.h"
#include "community/clans/clan_popups.h"
#include "core/dialogs/dialog_parts.h"
#include "core/screens/words.h"
#include "core/sound/sound_manager.h"
#include "core/utilities/text_extensions.h"
#include "engine/motion/animator.h"
#include "engine/ui/group.h"
#include "engine/ui/text_input.h"
#include "kit/layers.h"

namespace {

// This name ties three places together: the shell's child object, the target of the animation
// tracks, and the path spelled out in ClanPopupContent. Changing it means changing that path as
// well.
constexpr const char* SHEET = "sheet";
constexpr float OPEN_SECONDS = 0.25f;
constexpr float CLOSE_SECONDS = 0.15f;
constexpr float SMALL_SCALE = 0.88f;
// CLAN_ROW is the height for clans and sent requests, which carry a crest; MEMBER_ROW is the
// height for members and received requests, which carry a pilot portrait.
constexpr float CLAN_ROW = 132;
constexpr float MEMBER_ROW = 104;
// These counts decide how many rows are built, and the builders add no more afterwards. Data with
// more entries than its list has rows needs a higher count here.
constexpr int TOP_ROWS = 10;
constexpr int MEMBER_ROWS = 30;
constexpr int RECEIVED_ROWS = 50;
constexpr int SENT_ROWS = 10;

// Makes a track with two keys on the sheet: `from` at time 0 and `to` at `seconds`, both with the
// same ease.
AnimationTrack Glide(Animated property, float from, float to, float seconds, Ease ease) {
    return {SHEET, property, {{0, from, ease, {}}, {seconds, to, ease, {}}}};
}

// The graph goes one way: setting "state" to 1 moves from Open to Close, and no transition leads
// back.
AnimationGraph PopupClips() {
    // The fade takes half the time of the scaling. The sheet is fully opaque at 0.125 s while it
    // keeps growing until 0.25 s, so the slight overshoot of OutBack happens in plain view.
    AnimationClip open{"Open",
                       OPEN_SECONDS,
                       false,
                       {Glide(Animated::Scale, SMALL_SCALE, 1, OPEN_SECONDS, Ease::OutBack),
                        Glide(Animated::Alpha, 0, 1, OPEN_SECONDS / 2, Ease::OutQuad)},
                       {}};
    // The EndAnimation event sits at the clip's last moment, 0.15 s, when the sheet has become
    // fully transparent. Moving it earlier would announce the end while the popup can still be
    // seen. Both the tracks and the event use CLOSE_SECONDS, so they stay in step when it changes.
    AnimationClip close{"Close",
                        CLOSE_SECONDS,
                        false,
                        {Glide(Animated::Scale, 1, SMALL_SCALE, CLOSE_SECONDS, Ease::InQuad),
                         Glide(Animated::Alpha, 1, 0, CLOSE_SECONDS, Ease::InQuad)},
                        {{CLOSE_SECONDS, "EndAnimation", {}, 0}}};
    AnimationGraph graph;
    graph.clips = {open, close};
    graph.transitions = {{"Open", "Close", {{"state", AnimationCondition::Test::Equals, 1}}}};
    return graph;
}

// The button handlers below fetch the manager when they are clicked, so their lambdas capture
// nothing.
ClanHomeManager& Home() {
    return ClanHomeManager::Instance();
}

/// A row fills its list, up to the width of the screen's own lists.
float RowWidthIn(const SceneObject& list) {
    // A list 596 wide gets rows of 596, while one 900 wide gets rows of 672. The size is read once
    // while building, so the list must already have its width, and rows do not follow a later
    // resize.
    constexpr float WIDEST = 672;
    return std::min(list.Require<Widget>().Size().x, WIDEST);
}

Text& AddValue(SceneObject& parent, std::string_view name, const Spot& spot,
               const Caption& caption = {}) {
    return Kit::AddLabel(parent, name, spot, caption, Voice::Value);
}

// The gold stepper starts with the first entry of listDonateGold, so its text follows that list.
// The crystal count and the clan gold preview start from fixed texts, which have to be kept in
// line by hand when the first donation step changes.
void AddDonate(SceneObject& layer, ClanHomeManager& home) {
    auto& popup = AddClanPopup<PopupDonate>(layer, "popupDonate", Words("clan_donate"),
                                            {CLAN_POPUP_WIDTH, 620}, false);
    home.popupDonate = popup;
    SceneObject& content = ClanPopupContent(popup);
    Kit::AddLabel(content, "words", Spot::Top(0, 0, 580, 70), Words("clan_donate_words"),
                  Voice::Body);
    AddClanStepper(content, "gold", Spot::Top(0, -96, 580, 80), Words("clan_gold"), "btnLeftGold",
                   "btnRightGold", Grouped(PopupDonate::listDonateGold.front()), "icons/gold")
        .Into(popup.btnLeftGold, popup.goldText, popup.btnRightGold);
    AddClanStepper(content, "crystal", Spot::Top(0, -190, 580, 80), Words("clan_crystals"),
                   "btnLeftCrystal", "btnRightCrystal", "1", "icons/crystal")
        .Into(popup.btnLeftCrystal, popup.crystalText, popup.btnRightCrystal);
    SceneObject& preview =
        Kit::AddPanel(content, "preview", Spot::Top(0, -296, 580, 80), Surface::Inset);
    Kit::AddLabel(preview, "caption", Spot::Left(24, 0, 300, 60), Words("clan_clan_gold"),
                  Voice::Body, Anchor::LEFT)
        .color = Theme::MUTED;
    popup.valueClanGold = Kit::AddAmount(preview, "valueClanGold", Spot::Right(-24, 0, 160, 52),
                                         "clans/clan_gold", "3");
    Kit::AddButton(content, "btnDonateClan", Spot::Bottom(0, 0, 320, 88), "clans/donate",
                   Words("clan_donate"), Tone::Amber)
        .onClick.Add(popup, &PopupDonate::BtnDonate);
}

// The popup has two faces in the same content box: Expand with the sizes, price and button, and
// Maximun for a clan that cannot grow further. Expand starts visible and Maximun hidden; both are
// stored so that they can be swapped. The member counts and the price start without text.
void AddExpand(SceneObject& layer, ClanHomeManager& home) {
    auto& popup = AddClanPopup<PopupExpandClan>(layer, "popupExpand", Words("clan_expand"),
                                                {CLAN_POPUP_WIDTH, 560}, false);
    home.popupExpand = popup;
    SceneObject& content = ClanPopupContent(popup);
    SceneObject& expand = Kit::AddBox(content, "Expand");
    popup.Expand = expand;
    Kit::AddLabel(expand, "words", Spot::Top(0, 0, 580, 60), Words("clan_expand_words"),
                  Voice::Body);
    SceneObject& sizes = Kit::AddRow(expand, "sizes", Spot::Top(0, -76, 580, 110), 24);
    popup.currentMember =
        Kit::AddAmount(sizes, "currentMember", Spot::Sized(170, 80), "clans/members");
    Kit::AddPicture(sizes, "arrow", Spot::Sized(64, 64), "icons/right");
    popup.nexttMember = Kit::AddAmount(sizes, "nexttMember", Spot::Sized(170, 80), "clans/members");
    popup.valueExpand =
        Kit::AddAmount(expand, "valueExpand", Spot::Top(0, -206, 260, 56), "clans/clan_gold");
    popup.btnExpand = Kit::AddButton(expand, "btnExpand", Spot::Bottom(0, 0, 320, 88),
                                     Words("clan_expand"), Tone::Amber);
    SceneObject& most = Kit::AddBox(content, "Maximun");
    popup.Maximun = most;
    Kit::AddPicture(most, "trophy", Spot::Top(0, -20, 140, 140), "icons/trophy");
    Kit::AddLabel(most, "words", Spot::Top(0, -190, 560, 100), Words("clan_expand_most"),
                  Voice::Body);
    most.SetActive(false);
}

// `tier` counts from 0, so 0 gives clan_tier1 and 9 gives clan_tier10. There is no bounds check: a
// value outside 0 to 9 would read past the table, so a longer targetAward needs more words here
// first.
Caption TierWords(int tier) {
    constexpr const char* WORDS[] = {
        "clan_tier1", "clan_tier2", "clan_tier3", "clan_tier4", "clan_tier5",
        "clan_tier6", "clan_tier7", "clan_tier8", "clan_tier9", "clan_tier10",
    };
    return Words(WORDS[tier]);
}

// Every tier adds one entry to each of txtGrant, bgSelect, bgReceived and btnReceive, in the order
// of targetAward. The four lists are therefore read with the same index, while the object names
// count from 1: index 0 belongs to tier1 and btnReceive1.
void AddPointReward(SceneObject& layer, ClanHomeManager& home) {
    auto& popup = AddClanPopup<PopupClanPointReward>(
        layer, "popupClanPointReward", Words("clan_point_rewards"), {CLAN_POPUP_WIDTH, 1016});
    home.popupClanPointReward = popup;
    SceneObject& content = ClanPopupContent(popup);
    SceneObject& mine = Kit::AddPanel(content, "mine", Spot::Top(0, 0, 596, 64), Surface::Inset);
    Kit::AddLabel(mine, "caption", Spot::Left(22, 0, 300, 56), Words("clan_my_points"), Voice::Body,
                  Anchor::LEFT)
        .color = Theme::MUTED;
    popup.myPoint =
        Kit::AddAmount(mine, "myPoint", Spot::Right(-22, 0, 220, 48), "clans/clan_point");
    SceneObject& list = Kit::AddColumn(content, "tiers", Spot::Fill({0, 76, 0, 0}), 4);
    for (int i = 0; i < static_cast<int>(PopupClanPointReward::targetAward.size()); ++i) {
        SceneObject& row =
            Kit::AddPanel(list, fmt::format("tier{}", i + 1), Spot::Sized(596, 76), Surface::Inset);
        // The glow reaches 14 units beyond the row on every side. With only 4 units between rows,
        // it spills onto the neighbours when it is shown.
        SceneObject& select =
            Kit::AddPlate(row, "bgSelect", Spot::Fill(Insets::All(-14)), "ui/glow", Theme::AMBER)
                .Object();
        Kit::AddAmount(row, "target", Spot::Left(14, 0, 150, 44), "clans/clan_point",
                       Grouped(PopupClanPointReward::targetAward[i]));
        popup.txtGrant.emplace_back(Kit::AddLabel(row, "grant", Spot::Left(176, 0, 250, 70),
                                                  TierWords(i), Voice::Note, Anchor::LEFT));
        Button& claim =
            Kit::AddButton(row, fmt::format("btnReceive{}", i + 1), Spot::Right(-4, 0, 150, 72),
                           Words("btn_claim"), Tone::Amber);
        // This box has exactly the spot and size of the claim button, so it takes the button's
        // place once the reward is received. It starts hidden and the button starts visible;
        // showing one should go with hiding the other.
        SceneObject& received = Kit::AddBox(row, "bgReceived", Spot::Right(-4, 0, 150, 72));
        Kit::AddPanel(received, "plate", Spot::Fill(), Surface::SelectedCard);
        Kit::AddPicture(received, "check", Spot::Fill(Insets::All(10)), "icons/check", Theme::GOOD);
        select.SetActive(false);
        received.SetActive(false);
        popup.bgSelect.emplace_back(select);
        popup.bgReceived.emplace_back(received);
        popup.btnReceive.emplace_back(claim);
    }
}

// One item on sale. `words` is either a text key or a finished name, and GoodsWords tells them
// apart by prefix; `price` is in clan gold, the icon shown on the buy button.
struct ShopGoods {
    const char* picture;
    const char* words;
    int price;
};

/// Skins go by their names in every language; the other goods are said in the player's.
Caption GoodsWords(const ShopGoods& goods) {
    const std::string_view words = goods.words;
    // "clan_goods_gold" is looked up as a key, while "Night Swift" is shown as it stands. A
    // finished name must not begin with "clan_", or it would be treated as a key.
    return words.starts_with("clan_") ? Words(words) : Caption(words);
}

// The order is part of the data, because AddShop numbers the packs by position: Night Swift is
// pack 3 and the bomb card is pack 20. Inserting or moving a line gives the later goods different
// ids, so new goods belong at the end.
constexpr ShopGoods SHOP_GOODS[] = {
    {"packs/gold1", "clan_goods_gold", 60},
    {"packs/crystal1", "clan_goods_crystal", 25},
    {"ships/ship1_skin2", "Night Swift", 500},
    {"ships/ship2_skin1", "Venom Dart", 500},
    {"ships/ship3_skin1", "Iron Dusk", 550},
    {"ships/ship4_skin1", "Storm Edge", 600},
    {"ships/ship5_skin1", "Dusk Spear", 650},
    {"ships/ship6_skin1", "Echo Storm", 700},
    {"ships/ship7_skin1", "Shadow Veil", 750},
    {"ships/ship8_skin1", "Ghost Galleon", 800},
    {"ships/ship1_skin3", "Golden Swift", 650},
    {"ships/ship2_skin2", "Royal Dart", 650},
    {"ships/ship4_skin2", "Volt Fang", 750},
    {"ships/ship5_skin2", "Prism Ray", 800},
    {"ships/ship7_skin2", "Blood Moon", 900},
    {"ships/ship8_skin2", "Dread Corsair", 950},
    {"cards/slow_enemy", "clan_card_slow_enemy", 400},
    {"cards/slow_bullet", "clan_card_slow_bullet", 400},
    {"cards/shield_time", "clan_card_shield", 450},
    {"cards/bomb_damage", "clan_card_bomb", 450},
};

void AddShop(SceneObject& layer, ClanHomeManager& home) {
    auto& popup = AddClanPopup<PopupShop>(layer, "popupShop", Words("clan_shop_title"),
                                          {CLAN_POPUP_WIDTH, 1000}, false);
    home.popupShop = popup;
    SceneObject& content = ClanPopupContent(popup);
    SceneObject& mine = Kit::AddPanel(content, "mine", Spot::Top(0, 0, 596, 64), Surface::Inset);
    Kit::AddLabel(mine, "caption", Spot::Left(22, 0, 300, 56), Words("clan_my_clan_gold"),
                  Voice::Body, Anchor::LEFT)
        .color = Theme::MUTED;
    popup.txtMyClanGold =
        Kit::AddAmount(mine, "txtMyClanGold", Spot::Right(-22, 0, 200, 48), "clans/clan_gold");
    // The list starts 80 below the top, which clears the 64-high balance panel by 16. Two cards of
    // 290 and a gap of 14 take 594 units, so the goods stand in two columns under the 596-wide
    // panel.
    ScrollView& list = Kit::AddGridList(content, "rows", Spot::Fill({0, 80, 0, 0}), {290, 250}, 14);
    for (int i = 0; i < static_cast<int>(std::size(SHOP_GOODS)); ++i) {
        const ShopGoods& goods = SHOP_GOODS[i];
        SceneObject& card = Kit::AddPanel(Kit::ContentOf(list), fmt::format("pack{}", i + 1),
                                          Spot::Sized(290, 250), Surface::Card);
        auto& row = card.Add<ExchangeIteClan>();
        // Pack ids start at 1, matching the numbers in the card and button names, so id 1 is
        // SHOP_GOODS[0].
        row.idpack = i + 1;
        row.price = goods.price;
        Kit::AddPicture(card, "picture", Spot::Top(0, -14, 150, 116), goods.picture);
        Kit::AddLabel(card, "words", Spot::Top(0, -134, 260, 32), GoodsWords(goods), Voice::Note);
        Button& buy =
            Kit::AddButton(card, fmt::format("btnBuy{}", i + 1), Spot::Bottom(0, 14, 240, 76),
                           "clans/clan_gold", {}, Tone::Blue);
        row.btnBuy = buy;
        // The button is made with an empty caption, and its label becomes txtPrice, where the row
        // can write the price it was given as a number.
        row.txtPrice = Kit::LabelOf(buy);
        // A dark cover at 70 percent opacity with a lock, as large as the whole card. It is added
        // after the picture, words and button so that it lies over them, and it stays hidden until
        // the row shows it through inActice.
        SceneObject& greyed =
            Kit::AddPlate(card, "inActice", Spot::Fill(), "ui/panel", Theme::NIGHT.WithAlpha(0.7f))
                .Object();
        Kit::AddPicture(greyed, "lock", Spot::Centre(0, 20, 64, 64), "icons/lock");
        greyed.SetActive(false);
        row.inActice = greyed;
        popup.rows.emplace_back(row);
    }
}

// Apart from its title and button, this popup is built blank. The crest, clan name, points, both
// descriptions and both gold amounts are kept as references and need their values before the popup
// is shown.
void AddMonthlyReward(SceneObject& layer, ClanHomeManager& home) {
    auto& popup = AddClanPopup<PopupReward>(layer, "popupReward", Words("clan_monthly_reward"),
                                            {CLAN_POPUP_WIDTH, 820});
    home.popupReward = popup;
    SceneObject& content = ClanPopupContent(popup);
    Kit::AddHalo(content, Spot::Top(0, 40, 420, 420));
    popup.avatar = AddCrest(content, "avatar", Spot::Top(0, -10, 170, 170));
    popup.txtNameClan =
        Kit::AddLabel(content, "txtNameClan", Spot::Top(0, -196, 560, 56), {}, Voice::Title);
    popup.txtPointClan =
        Kit::AddAmount(content, "txtPointClan", Spot::Top(0, -258, 260, 48), "clans/clan_point");
    popup.txtDescription =
        Kit::AddLabel(content, "txtDescription", Spot::Top(0, -330, 560, 40), {}, Voice::Heading);
    popup.txtTotalClanGold =
        Kit::AddAmount(content, "txtTotalClanGold", Spot::Top(0, -376, 300, 56), "clans/clan_gold");
    popup.txtDescriptionMyGold = Kit::AddLabel(content, "txtDescriptionMyGold",
                                               Spot::Top(0, -448, 560, 44), {}, Voice::Body);
    popup.txtMyClanGold =
        Kit::AddAmount(content, "txtMyClanGold", Spot::Top(0, -500, 300, 64), "clans/clan_gold");
    Kit::AddButton(content, "btnOk", Spot::Bottom(0, 0, 260, 88), Words("btn_ok"), Tone::Amber)
        .onClick.Add(popup, [] { Home().BackAction(); });
}

// The returned box is left active. Since AddRequests hides every row it builds, a new popup reads
// as an empty list until rows are shown and this box is hidden.
SceneObject& AddNoRequests(SceneObject& content, const Caption& words) {
    SceneObject& none = Kit::AddBox(content, "noReq", Spot::Top(0, -80, 560, 260));
    Kit::AddHalo(none, Spot::Top(0, 40, 320, 320), Theme::BLUE);
    Kit::AddPicture(none, "icon", Spot::Top(0, -20, 120, 120), "clans/requests");
    Kit::AddLabel(none, "words", Spot::Top(0, -170, 560, 60), words, Voice::Note);
    return none;
}

/// A list of join requests, each row filled by `fill`, with the face it shows when there are none.
template <class Popup, class Row, class Fill>
void AddRequests(SceneObject& layer, Ref<Popup>& slot, std::string_view name, const Caption& title,
                 const Caption& noneWords, std::string_view rowStem, float rowHeight, int rows,
                 Fill fill) {
    // Popup must offer `noReq` and `rows`, and Row is the component put on each row. `slot` is the
    // home manager's field for this popup, passed by reference so that one function can serve both
    // request popups.
    auto& popup = AddClanPopup<Popup>(layer, name, title, {CLAN_POPUP_WIDTH, 1000});
    slot = popup;
    SceneObject& content = ClanPopupContent(popup);
    ScrollView& list = Kit::AddList(content, "rows", Spot::Fill(), 10);
    popup.noReq = AddNoRequests(content, noneWords);
    for (int i = 0; i < rows; ++i) {
        SceneObject& row = Kit::AddPanel(Kit::ContentOf(list), fmt::format("{}{}", rowStem, i),
                                         Spot::Sized(CLAN_ROW_WIDTH, rowHeight), Surface::Inset);
        auto& view = row.Add<Row>();
        // `fill` makes the row's widgets and stores them in the view before the view joins
        // popup.rows, so every recorded view has its references set. Rows are recorded in index
        // order and hidden until there is a request to show.
        fill(row, view, i);
        popup.rows.emplace_back(view);
        row.SetActive(false);
    }
}

// The portrait starts as one of eight pilot pictures, taken in turn: row 0 gets pilot1, row 7 gets
// pilot8 and row 8 starts over with pilot1.
void AddReceivedRow(SceneObject& row, ShowRequestJoinClan& view, int i) {
    view.avatar = Kit::AddPicture(row, "avatar", Spot::Left(14, 0, 76, 76),
                                  fmt::format("avatars/pilot{}", i % 8 + 1));
    view.name = Kit::AddLabel(row, "name", Spot::TopLeft(104, -12, 250, 44), {}, Voice::Value,
                              Anchor::LEFT);
    SceneObject& power = Kit::AddBox(row, "power", Spot::BottomLeft(104, 10, 250, 36));
    Kit::AddLabel(power, "caption", Spot::Left(0, 0, 60, 32), Words("clan_cp"), Voice::Note,
                  Anchor::LEFT);
    view.cp =
        Kit::AddLabel(power, "cp", Spot::Left(50, 0, 190, 36), {}, Voice::Value, Anchor::LEFT);
    // The row number in the names keeps the buttons of different rows apart. Their clicks are not
    // connected here, unlike those in AddClanList; the view only receives the references.
    view.btnAccept = Kit::AddIconButton(row, fmt::format("btnAccept{}", i),
                                        Spot::Right(-96, 0, 76, 76), "icons/check", Tone::Amber);
    view.btnReject = Kit::AddIconButton(row, fmt::format("btnReject{}", i),
                                        Spot::Right(-10, 0, 76, 76), "icons/close", Tone::Red);
}

// The crest lies inside the button and fills it, so the whole crest can be pressed. The view keeps
// both: clickAvatar for the press and avatar for the picture.
void AddSentRow(SceneObject& row, JoinClanRequets& view, int i) {
    Button& picture =
        Kit::AddBareButton(row, fmt::format("clickAvatar{}", i), Spot::Left(12, 0, 104, 104));
    view.clickAvatar = picture;
    view.avatar = AddCrest(picture.Object(), "avatar", Spot::Fill());
    view.name = Kit::AddLabel(row, "name", Spot::TopLeft(130, -18, 260, 44), {}, Voice::Value,
                              Anchor::LEFT);
    view.fee = Kit::AddAmount(row, "fee", Spot::BottomLeft(130, 18, 160, 40), "icons/gold");
    view.btnCancelRequestJoinClan =
        Kit::AddButton(row, fmt::format("btnCancelRequestJoinClan{}", i),
                       Spot::Right(-12, 0, 170, 80), Words("clan_cancel"), Tone::Red);
}

// The row filler must accept the component named as the second template argument, here
// ShowRequestJoinClan. The shorter MEMBER_ROW height suits the 76-unit portrait and buttons.
void AddReceivedRequests(SceneObject& layer, ClanHomeManager& home) {
    AddRequests<PopupListAskJoinClan, ShowRequestJoinClan>(
        layer, home.popupListAskJoinClan, "popupListAskJoinClan", Words("clan_join_requests"),
        Words("clan_no_requests"), "request", MEMBER_ROW, RECEIVED_ROWS, AddReceivedRow);
}

void AddSentRequests(SceneObject& layer, ClanHomeManager& home) {
    AddRequests<PopupSentListAskJoinClan, JoinClanRequets>(
        layer, home.popupSentListAskJoinClan, "popupSentListAskJoinClan",
        Words("clan_sent_requests"), Words("clan_no_sent"), "sent", CLAN_ROW, SENT_ROWS,
        AddSentRow);
}

void AddTopClans(SceneObject& layer, ClanHomeManager& home) {
    auto& popup = AddClanPopup<PopupTopClan>(layer, "popupTopClan", Words("clan_top_clans"),
                                             {CLAN_POPUP_WIDTH, 1000});
    home.popupTopClan = popup;
    // The final true asks for a rank label on each row, which also shifts the crest and texts to
    // the right.
    popup.list = AddClanList(ClanPopupContent(popup), "list", Spot::Fill(), TOP_ROWS, true);
    AddClanPopup<PopupTopClan1>(layer, "popupTopClan1", Words("clan_top_clans"),
                                {CLAN_POPUP_WIDTH, 600});
}

void AddTopMembers(SceneObject& layer, ClanHomeManager& home) {
    auto& popup = AddClanPopup<PopupTopMember>(layer, "popupTopMember", Words("clan_members"),
                                               {CLAN_POPUP_WIDTH, 1000});
    home.popupTopMember = popup;
    popup.list = AddMemberList(ClanPopupContent(popup), "list", Spot::Fill(), MEMBER_ROWS);
}

void AddOtherClan(SceneObject& layer, ClanHomeManager& home) {
    auto& popup = AddClanPopup<ShowClanDetailInfor>(layer, "popupTopMemberOtherClan",
                                                    Words("clan_title"), {CLAN_POPUP_WIDTH, 1000});
    home.popupTopMemberOtherClan = popup;
    SceneObject& content = ClanPopupContent(popup);
    popup.avatar = AddCrest(content, "avatar", Spot::TopLeft(0, 0, 130, 130));
    popup.nameClan = Kit::AddLabel(content, "nameClan", Spot::TopLeft(146, 0, 450, 52), {},
                                   Voice::Title, Anchor::LEFT);
    // Each row's width is the sum of its parts and the gap between them: 120 + 12 + 140 gives 272
    // here, and 80 + 12 + 150 gives 242 for the terms below. Changing one part means changing the
    // total.
    SceneObject& facts = Kit::AddRow(content, "facts", Spot::TopLeft(146, -64, 272, 44), 12);
    popup.size = Kit::AddAmount(facts, "size", Spot::Sized(120, 40), "clans/members");
    popup.point = Kit::AddAmount(facts, "point", Spot::Sized(140, 40), "clans/clan_point");
    SceneObject& terms = Kit::AddRow(content, "terms", Spot::TopLeft(146, -110, 242, 44), 12);
    popup.reqLevel = Kit::AddAmount(terms, "reqLevel", Spot::Sized(80, 40), "icons/upgrade");
    popup.joinFee = Kit::AddAmount(terms, "joinFee", Spot::Sized(150, 40), "icons/gold");
    popup.Description = Kit::AddLabel(content, "Description", Spot::Top(0, -150, 596, 80), {},
                                      Voice::Note, Anchor::TOP_LEFT);
    // The description ends 230 below the top (150 + 80), so an inset of 244 leaves 14 units before
    // the member list begins.
    popup.list = AddMemberList(content, "list", Spot::Fill({0, 244, 0, 0}), MEMBER_ROWS);
}

// The two answers lead to ButtonNo and ButtonYes on the popup. The close button that comes with
// the shell is a third way out and calls BackAction instead, so leaving by it does not go through
// either answer's handler.
void AddNotification(SceneObject& layer, ClanHomeManager& home) {
    auto& popup = AddClanPopup<PopupNotification>(layer, "popupNotification", Words("clan_title"),
                                                  {CLAN_POPUP_WIDTH, MESSAGE_POPUP_HEIGHT});
    home.popupNotification = popup;
    SceneObject& content = ClanPopupContent(popup);
    popup.text = AddMessage(content, "text");
    const NoAndYes answers = AddNoAndYes(content);
    popup.btnNo = answers.no;
    popup.btnYes = answers.yes;
    answers.no.onClick.Add(popup, &PopupNotification::ButtonNo);
    answers.yes.onClick.Add(popup, &PopupNotification::ButtonYes);
}

// Returns the reference instead of storing it, because two different fields of the home manager
// are filled from this one builder.
Ref<PopupClan> AddExplanation(SceneObject& layer, std::string_view name, const Caption& title,
                              Sprite icon, const Caption& words) {
    auto& popup = AddClanPopup<PopupClan>(layer, name, title, {CLAN_POPUP_WIDTH, 640});
    SceneObject& content = ClanPopupContent(popup);
    Kit::AddHalo(content, Spot::Top(0, 30, 300, 300));
    Kit::AddPicture(content, "icon", Spot::Top(0, -10, 120, 120), std::move(icon));
    // The insets keep the text between its neighbours: 150 at the top clears the icon, which ends
    // at 130, and 110 at the bottom clears the 88-high button.
    Kit::AddLabel(content, "words", Spot::Fill({10, 150, 10, 110}), words, Voice::Body,
                  Anchor::TOP);
    Kit::AddButton(content, "btnOk", Spot::Bottom(0, 0, 260, 88), Words("btn_ok"), Tone::Amber)
        .onClick.Add(popup, [] { Home().BackAction(); });
    return popup;
}

}  // namespace

// Builds the common body as root, sheet, panel, content. The dimmer hangs on the root beside the
// sheet, so the opening and closing clips, which move only the sheet, leave it unscaled.
// ClanPopupContent finds the content box by these names, so renaming or regrouping them breaks it.
// The shell returns hidden, and showing it is up to the caller.
ClanPopupShell AddClanPopupShell(SceneObject& layer, std::string_view name, const Caption& title,
                                 Vector2 size, bool animated) {
    // The graph is built on the first call and then shared by every animated popup. It is held as
    // const, so no popup can change the clips of another.
    static const auto clips = std::make_shared<const AnimationGraph>(PopupClips());
    constexpr float GLOW_REACH = 28;
    SceneObject& root = Kit::AddBox(layer, name);
    Kit::AddDimmer(root, "dimmer");
    SceneObject& sheet = Kit::AddBox(root, SHEET);
    sheet.Add<Group>();
    SceneObject& panel = Kit::AddBox(sheet, "panel", Spot::Sized(size.x, size.y));
    Kit::AddPlate(panel, "glow", Spot::Fill(Insets::All(-GLOW_REACH)), "ui/glow",
                  Theme::BLUE.WithAlpha(0.3f));
    Kit::AddPanel(panel, "frame", Spot::Fill(), Surface::Frame);
    // Both sides give up the same width, although only one has the close button. That keeps the
    // title centred and clear of the button.
    const float titleWidth = size.x - 2 * (Theme::TOUCH_SIZE + Theme::MARGIN);
    Kit::AddLabel(panel, "title", Spot::Top(0, -22, titleWidth, 60), title, Voice::Title);
    // The rule's top edge lies 12 units above the end of the header. Being 8 high, it ends 4 units
    // above the content box, which starts right at HEADER_HEIGHT.
    Kit::AddPlate(panel, "rule", Spot::Top(0, 12 - PopupFrame::HEADER_HEIGHT, size.x - 64, 8),
                  "ui/divider");
    SceneObject& content = Kit::AddBox(panel, "content",
                                       Spot::Fill({PopupFrame::PADDING, PopupFrame::HEADER_HEIGHT,
                                                   PopupFrame::PADDING, PopupFrame::PADDING}));
    // The other builders attach their handlers to the popup component. The shell does not know
    // that component, so it adds a Group to the root and attaches the handler to that.
    Kit::AddCloseButton(panel, "btnClose").onClick.Add(root.Add<Group>(), [] {
        PlayClick();
        Home().BackAction();
    });
    // A shell built with `animated` false gets no Animator. It appears at once and never raises
    // the EndAnimation event of the Close clip, so closing it must not wait for that event.
    if (animated) {
        root.Add<Animator>(clips).realTime = true;
    }
    root.SetActive(false);
    return {root, panel, content};
}

// Works only for a popup whose object is a shell root. The result of Find is dereferenced without
// a check, so the path must match the names given in AddClanPopupShell.
SceneObject& ClanPopupContent(PopupClan& popup) {
    return *popup.Object().Find("sheet/panel/content");
}

// The parts have fixed places counted from the left edge: the caption up to 200, the left button
// from 210 to 286, the value from 296 to 492 and the right button from 502 to 578. They do not
// adapt to the width in `spot`. `start` is only the first text shown; the caller receives the
// three widgets and does the counting itself.
ClanStepper AddClanStepper(SceneObject& parent, std::string_view name, const Spot& spot,
                           const Caption& caption, std::string_view leftName,
                           std::string_view rightName, const std::string& start, Sprite icon) {
    SceneObject& box = Kit::AddBox(parent, name, spot);
    Kit::AddLabel(box, "caption", Spot::Left(0, 0, 200, 60), caption, Voice::Body, Anchor::LEFT)
        .color = Theme::MUTED;
    Button& left = Kit::AddIconButton(box, leftName, Spot::Left(210, 0, 76, 76), "icons/left");
    SceneObject& inset = Kit::AddPanel(box, "inset", Spot::Left(296, 0, 196, 72), Surface::Inset);
    // An empty sprite gives a plain value with a smaller inset; otherwise the icon stands beside
    // the number. Both return the label that holds the number.
    Text& value = icon ? Kit::AddAmount(inset, "value", Spot::Fill(Insets::All(12)), icon, start)
                       : AddValue(inset, "value", Spot::Fill(Insets::All(8)), start);
    Button& right = Kit::AddIconButton(box, rightName, Spot::Left(502, 0, 76, 76), "icons/right");
    return {left, value, right};
}

// Builds `rows` hidden rows and returns the list component, whose listClan holds the row views
// from top to bottom. When `ranked` is false, `top` stays unset in every view, so code that writes
// the rank must allow for that.
HandleListClanInfor& AddClanList(SceneObject& parent, std::string_view name, const Spot& spot,
                                 int rows, bool ranked) {
    ScrollView& scroll = Kit::AddList(parent, name, spot, 10);
    const float width = RowWidthIn(scroll.Object());
    auto& list = scroll.Object().Add<HandleListClanInfor>();
    for (int i = 0; i < rows; ++i) {
        SceneObject& row = Kit::AddPanel(Kit::ContentOf(scroll), fmt::format("clan{}", i),
                                         Spot::Sized(width, CLAN_ROW), Surface::Inset);
        auto& view = row.Add<ShowClanInfor>();
        // Everything after the rank is placed from `left`. Without ranks the 104-unit crest starts
        // at 12 and the texts at 128; with ranks the label needs the first 58 units, so the crest
        // starts at 60 and the texts at 176.
        float left = 12;
        if (ranked) {
            view.top = Kit::AddLabel(row, "top", Spot::Left(8, 0, 50, 56), {}, Voice::Title);
            left = 60;
        }
        Button& picture =
            Kit::AddBareButton(row, fmt::format("avatar{}", i), Spot::Left(left, 0, 104, 104));
        // The handler is bound to this row's own view, so a press acts on the clan that row shows
        // and needs no index.
        picture.onClick.Add(view, &ShowClanInfor::ClickAvatarClan);
        view.avatar = AddCrest(picture.Object(), "crest", Spot::Fill());
        const float text = left + 116;
        view.name = Kit::AddLabel(row, "name", Spot::TopLeft(text, -12, 250, 44), {}, Voice::Value,
                                  Anchor::LEFT);
        SceneObject& facts = Kit::AddRow(row, "facts", Spot::TopLeft(text, -62, 250, 36), 8);
        view.memberCount =
            Kit::AddAmount(facts, "memberCount", Spot::Sized(100, 34), "clans/members");
        view.clanPoint =
            Kit::AddAmount(facts, "clanPoint", Spot::Sized(130, 34), "clans/clan_point");
        SceneObject& terms = Kit::AddRow(row, "terms", Spot::TopLeft(text, -98, 250, 32), 8);
        view.joinFee = Kit::AddAmount(terms, "joinFee", Spot::Sized(130, 30), "icons/gold");
        view.reqLevel = Kit::AddAmount(terms, "reqLevel", Spot::Sized(90, 30), "icons/upgrade");
        Button& join = Kit::AddButton(row, fmt::format("joinOrLeaveClan{}", i),
                                      Spot::Right(-12, 0, 160, 80), Words("btn_join"));
        join.onClick.Add(view, &ShowClanInfor::JoinOrLeaveClan);
        // Despite its name, this field holds the button's label, not the button. One button and
        // one handler serve both joining and leaving, so the text is what tells the player which
        // one applies.
        view.joinOrLeaveClan = Kit::LabelOf(join);
        list.listClan.emplace_back(view);
        row.SetActive(false);
    }
    return list;
}

// Shared by the top members, another clan's details and the player's clan window. Its rows always
// have the width CLAN_ROW_WIDTH, while AddClanList measures its list instead. Views are stored in
// listMember in row order, and every row starts hidden.
HandleListMemberInfor& AddMemberList(SceneObject& parent, std::string_view name, const Spot& spot,
                                     int rows) {
    ScrollView& scroll = Kit::AddList(parent, name, spot, 8);
    auto& list = scroll.Object().Add<HandleListMemberInfor>();
    for (int i = 0; i < rows; ++i) {
        SceneObject& row = Kit::AddPanel(Kit::ContentOf(scroll), fmt::format("member{}", i),
                                         Spot::Sized(CLAN_ROW_WIDTH, MEMBER_ROW), Surface::Inset);
        auto& view = row.Add<ShowMemberInfor>();
        view.top = Kit::AddLabel(row, "top", Spot::Left(6, 0, 46, 50), {}, Voice::Value);
        Button& picture =
            Kit::AddBareButton(row, fmt::format("avatarButton{}", i), Spot::Left(54, 0, 80, 80));
        view.avatarButton = picture;
        view.avatar = Kit::AddPicture(picture.Object(), "avatar", Spot::Fill(),
                                      fmt::format("avatars/pilot{}", i % 8 + 1));
        // The badge hangs over the corner of the portrait and is kept as an object to be switched
        // on or off. It is not hidden here, so each row that is filled must set it one way or the
        // other.
        view.leader =
            Kit::AddPicture(picture.Object(), "leader", Spot::TopRight(8, 10, 38, 38), "icons/vip")
                .Object();
        view.name = Kit::AddLabel(row, "name", Spot::TopLeft(146, -10, 240, 44), {}, Voice::Value,
                                  Anchor::LEFT);
        SceneObject& figures = Kit::AddRow(row, "figures", Spot::BottomLeft(146, 10, 240, 36), 10);
        view.point = Kit::AddAmount(figures, "point", Spot::Sized(115, 34), "clans/clan_point");
        view.gold = Kit::AddAmount(figures, "gold", Spot::Sized(115, 34), "clans/clan_gold");
        // The two buttons sit side by side at the right edge: the second covers 10 to 86 units
        // from it and this one starts at 94, leaving 8 between them. Neither click is connected
        // here; the view receives both references.
        view.tranfer = Kit::AddIconButton(row, fmt::format("tranfer{}", i),
                                          Spot::Right(-94, 0, 76, 76), "icons/vip");
        view.kich = Kit::AddIconButton(row, fmt::format("kich{}", i), Spot::Right(-10, 0, 76, 76),
                                       "clans/leave", Tone::Red);
        list.listMember.emplace_back(view);
        row.SetActive(false);
    }
    return list;
}

// Fills the home manager's popup fields, so it must run before the manager opens any of these
// popups. The builders do not depend on one another. The notification is added last, which makes
// it the last child of the layer.
void AddClanPopups(SceneObject& layer, ClanHomeManager& home) {
    AddTopClans(layer, home);
    AddTopMembers(layer, home);
    AddOtherClan(layer, home);
    AddReceivedRequests(layer, home);
    AddSentRequests(layer, home);
    AddMonthlyReward(layer, home);
    AddShop(layer, home);
    AddPointReward(layer, home);
    AddDonate(layer, home);
    AddExpand(layer, home);
    home.popupWhatIsClanPoint =
        AddExplanation(layer, "popupWhatIsClanPoint", Words("clan_clan_points"), "clans/clan_point",
                       Words("clan_points_about"));
    home.popupWhatIsClanGold = AddExplanation(layer, "popupWhatIsClanGold", Words("clan_clan_gold"),
                                              "clans/clan_gold", Words("clan_gold_about"));
    AddClanFormPopups(layer, home);
    AddNotification(layer, home);
}

// This popup puts its component on the given root and takes its frame from AddPopupFrame, not from
// the clan shell. It therefore uses the content box the frame returns and must not be passed to
// ClanPopupContent. It also writes nothing into the home manager.
void BuildUIClanInfor(SceneObject& root) {
    auto& popup = root.Add<UIClanInfor>();
    const PopupFrame frame = AddPopupFrame(popup, Words("clan_title"), 1000, CLAN_POPUP_WIDTH);
    SceneObject& content = frame.content;
    popup.clanAvatar = AddCrest(content, "clanAvatar", Spot::TopLeft(0, 0, 130, 130));
    popup.clanName = Kit::AddLabel(content, "clanName", Spot::TopLeft(146, 0, 450, 52), {},
                                   Voice::Title, Anchor::LEFT);
    popup.leader = Kit::AddLabel(content, "leader", Spot::TopLeft(146, -52, 300, 40), {},
                                 Voice::Value, Anchor::LEFT);
    popup.rank = Kit::AddAmount(content, "rank", Spot::TopLeft(456, -52, 140, 40), "icons/trophy");
    // The width is the three amounts plus two gaps: 120 + 140 + 80 + 2 × 12 = 364.
    SceneObject& facts = Kit::AddRow(content, "facts", Spot::TopLeft(146, -98, 364, 40), 12);
    popup.member = Kit::AddAmount(facts, "member", Spot::Sized(120, 38), "clans/members");
    popup.point = Kit::AddAmount(facts, "point", Spot::Sized(140, 38), "clans/clan_point");
    popup.reqLevel = Kit::AddAmount(facts, "reqLevel", Spot::Sized(80, 38), "icons/upgrade");
    popup.descriptions = Kit::AddLabel(content, "descriptions", Spot::Top(0, -150, 596, 80), {},
                                       Voice::Note, Anchor::TOP_LEFT);
    popup.handlerListClanInfor =
        AddMemberList(content, "handlerListClanInfor", Spot::Fill({0, 244, 0, 0}), MEMBER_ROWS);
    // Only the reference is stored. Unlike the shell's close button, this one has no handler
    // attached here.
    popup.close = Kit::AddCloseButton(frame.panel, "close");
}
