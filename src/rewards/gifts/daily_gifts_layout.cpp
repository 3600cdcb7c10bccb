/*
 * Builds the scene trees of two login gift popups and hands each popup the references it later
 * switches or fills. Cells are appended in day order, because the popups find a day's cover and
 * highlight by its index. Covers and highlights start switched off, and each popup's Show decides
 * which of them appear. Pictures that depend on the player's VIP level or possessions are left
 * empty here and filled by UIDailyGiftNew::OnCreate, so the lists built here must be complete
 * before that runs.
 */
#include "rewards/gifts/ui_daily_gift.h"
#include "rewards/gifts/ui_daily_gift_new.h"
#include "rewards/panel/reward_parts.h"
#include "rewards/rewards_builders.h"

namespace {

constexpr Vector2 CELL{116, 124};
// The step from one cell to the next, which leaves gaps of 9 across and 8 down. Five columns take
// 4 * 125 + 116 = 616, the same width as the VIP strip.
constexpr Vector2 PITCH{125, 132};
constexpr int COLUMNS = 5;

/// The lit card of the day on offer, switched off. Add it under the cell's goods.
SceneObject& AddHighlight(SceneObject& cell) {
    SceneObject& highlight = Kit::AddBox(cell, "highlight");
    // The negative insets let the glow reach 30 beyond the cell on every side.
    Image& glow =
        Kit::AddPlate(highlight, "glow", Spot::Fill(Insets::All(-30)), "ui/glow", Theme::AMBER);
    glow.additive = true;
    glow.Object().Add<Pulsing>(0.05f, 0.9f);
    Kit::AddPlate(highlight, "card", Spot::Fill(), Kit::SpriteOf(Surface::SelectedCard));
    AddSparks(highlight, "twinkle").SetLocalScale(0.6f);
    highlight.SetActive(false);
    return highlight;
}

// Dims a collected day and ticks it. Add it after the cell's other contents, so that it lies over
// them.
SceneObject& AddCover(SceneObject& cell) {
    SceneObject& cover = Kit::AddPlate(cell, "cover", Spot::Fill(), Kit::SpriteOf(Surface::Card),
                                       Theme::NIGHT.WithAlpha(0.7f))
                             .Object();
    Kit::AddPicture(cover, "check", Spot::Sized(68, 68), "icons/check", Theme::GOOD);
    cover.SetActive(false);
    return cover;
}

// The figure is the amount before doubling. The separate "x2" mark tells a VIP that it will be
// doubled.
void AddGoods(SceneObject& cell, const Reward& gift) {
    Kit::AddPicture(cell, "picture", Spot::Top(4, -18, 72, 72), gift.Picture());
    Kit::AddLabel(cell, "figure", Spot::Bottom(0, 5, 104, 28), gift.Figure(), Voice::Tag);
}

// The picture stays empty here, because the last gift depends on what the player already owns.
// OnCreate chooses it through `lastGiftPreview`.
void AddLastGift(UIDailyGiftNew& popup, SceneObject& cell) {
    Kit::AddHalo(cell, Spot::Left(-2, 0, 190, 190));
    popup.lastGiftPreview = Kit::AddPicture(cell, "picture", Spot::Left(40, 0, 106, 106), {});
    Text& words = Kit::AddLabel(cell, "words", Spot::Right(-16, 0, 186, 96),
                                Words("title_grand_prize"), Voice::Value);
    words.wrap = true;
    words.color = Theme::GOLD;
}

// Places the day by its index, row by row. The last day is widened by two pitches to close its
// row: index 27 falls in column 2 of row 5, at x 250 and y -660, and its width of 116 + 250 = 366
// ends at 616, level with the full rows.
void AddDay(UIDailyGiftNew& popup, SceneObject& content, int index) {
    const bool isLast = index == UIDailyGiftNew::DAY_COUNT - 1;
    const Spot spot = Spot::TopLeft(PITCH.x * static_cast<float>(index % COLUMNS),
                                    -PITCH.y * static_cast<float>(index / COLUMNS),
                                    isLast ? CELL.x + 2 * PITCH.x : CELL.x, CELL.y);
    Button& button = Kit::AddBareButton(content, fmt::format("day{}", index + 1), spot,
                                        Kit::SpriteOf(Surface::Card));
    // Show disables every day that is not on offer. A white tint leaves their colours alone, so
    // that only the cover marks a day as collected.
    button.disabledTint = Color::WHITE;
    // `index` is captured by value, since the handler is called long after this function has
    // returned.
    button.onClick.Add(popup, [&popup, index] { popup.ClickGetDailyGift(index); });
    SceneObject& cell = button.Object();
    SceneObject& highlight = AddHighlight(cell);
    if (isLast) {
        AddLastGift(popup, cell);
    } else {
        // `GIFTS` has no entry for the last day, so it must not be read with that index.
        AddGoods(cell, UIDailyGiftNew::GIFTS[index]);
        Text& doubled =
            Kit::AddLabel(cell, "doubled", Spot::TopRight(-6, -4, 34, 26), "x2", Voice::Tag);
        doubled.color = Theme::GOLD;
        popup.contentV9.emplace_back(doubled.Object());
    }
    Kit::AddLabel(cell, "day", Spot::TopLeft(10, -5, 34, 26), fmt::to_string(index + 1), Voice::Tag,
                  Anchor::LEFT)
        .color = Theme::CYAN;
    popup.listDayBg.push_back({button, AddCover(cell), highlight});
}

// The hint and the VIP panel occupy the same spot. Show turns the hint on only when the panel is
// off, so the two do not overlap.
void AddVipStrip(UIDailyGiftNew& popup, SceneObject& content) {
    const Spot strip = Spot::Bottom(0, -6, 616, 108);
    popup.hint = Kit::AddLabel(content, "hint", strip, Words("msg_tap_daily_gift")).Object();
    popup.vipObj = Kit::AddPanel(content, "vipObj", strip, Surface::Inset);
    popup.showVip = Kit::AddPicture(*popup.vipObj, "badge", Spot::Left(10, 0, 92, 92), {});
    // Six extras of 82 take 492 of the row's 500, so a further one would not fit at this size.
    SceneObject& row = Kit::AddRow(*popup.vipObj, "extras", Spot::Right(-8, 0, 500, 100), 0);
    const auto addExtra = [&row](Sprite picture, const std::string& figure) -> SceneObject& {
        SceneObject& extra = Kit::AddBox(row, "extra", Spot::Sized(82, 96));
        Kit::AddPicture(extra, "picture", Spot::Top(0, -4, 60, 60), std::move(picture));
        Kit::AddLabel(extra, "figure", Spot::Bottom(0, 2, 80, 28), figure, Voice::Tag);
        return extra;
    };
    // The wheel turn is left out of `vipContents`, whose indices must match `VIP_EXTRAS`. It needs
    // no switch of its own: it comes with VIP 1, and below that the whole panel is hidden.
    addExtra("icons/spin", "x1");
    for (const UIDailyGiftNew::VipExtra& extra : UIDailyGiftNew::VIP_EXTRAS) {
        popup.vipContents.emplace_back(addExtra(extra.reward.Picture(), extra.reward.Figure()));
    }
}

// Hangs on the sheet beside the popup's panel rather than inside it. WaitHide shows it for the
// last day only, after GiveLastGift has set the icon and text.
void AddLastGiftReveal(UIDailyGiftNew& popup, SceneObject& sheet) {
    const DialogFrame dialog = Kit::AddDialog(sheet, "panelReward", Words("title_congratulation"),
                                              {Theme::POPUP_WIDTH, 560});
    popup.panelReward = dialog.root;
    Kit::AddHalo(dialog.panel, Spot::Centre(0, 60, 640, 640));
    popup.iconReward = Kit::AddPicture(dialog.panel, "icon", Spot::Centre(0, 60, 280, 280), {});
    popup.txtReward =
        Kit::AddLabel(dialog.panel, "txtReward", Spot::Bottom(0, 40, 540, 100), {}, Voice::Value);
    popup.txtReward->wrap = true;
    AddSparks(dialog.panel, "celebration", {0, 60});
    // The order must follow the `LastGift` enumerators, which serve as indices: 0 is the skin and
    // 4 the crystals.
    popup.listSprReward = {ShipArt::Portrait(1, 1), "cards/slow_enemy", "cards/slow_bullet",
                           "cards/bomb_damage", "packs/crystal2"};
}

}  // namespace

void BuildUIDailyGiftNew(SceneObject& root) {
    auto& popup = root.Add<UIDailyGiftNew>();
    const PopupFrame frame = AddPopupFrame(popup, Words("title_daily_gift"), 1040, 680);
    popup.btnClose = Kit::AddCloseButton(frame.panel);
    popup.btnClose->onClick.Add(popup, &UIDailyGiftNew::ClickClose);
    for (int index = 0; index < UIDailyGiftNew::DAY_COUNT; ++index) {
        AddDay(popup, frame.content, index);
    }
    AddVipStrip(popup, frame.content);
    AddLastGiftReveal(popup, *frame.panel.Parent());
}

void BuildUIDailyGift(SceneObject& root) {
    constexpr Vector2 ROW{556, 92};
    auto& popup = root.Add<UIDailyGift>();
    const PopupFrame frame = AddPopupFrame(popup, Words("title_daily_gift"), 960);
    for (int day = 0; day < UIDailyGift::DAY_COUNT; ++day) {
        // Rows are 92 + 8 = 100 apart, so day 0 starts at 0 and day 6 at -600.
        const Spot spot = Spot::Top(0, -(ROW.y + 8) * static_cast<float>(day), ROW.x, ROW.y);
        SceneObject& row = Kit::AddPanel(frame.content, "day", spot, Surface::Card);
        SceneObject& highlight = AddHighlight(row);
        Kit::AddLabel(row, "title", Spot::Left(24, 0, 170, 50), Words("title_day_number", day + 1),
                      Voice::Value, Anchor::LEFT);
        const auto& [first, second] = UIDailyGift::GIFTS[day];
        // The offsets count from the row's right edge. The second gift spans 4 to 160 and the
        // first 172 to 328, which leaves a gap of 12.
        for (const auto& [gift, x] : {std::pair(first, -172.0f), std::pair(second, -4.0f)}) {
            // Not centred as an amount is, so that the pictures of all days stand in columns.
            SceneObject& box = Kit::AddBox(row, "gift", Spot::Right(x, 0, 156, 56));
            Kit::AddPicture(box, "icon", Spot::Left(0, 0, 56, 56), gift.Picture());
            Kit::AddLabel(box, "figure", Spot::Fill({.left = 64}), gift.Figure(), Voice::Value,
                          Anchor::LEFT)
                .size = Theme::BODY_TYPE;
        }
        // The cover is made last, over the title and both gifts.
        popup.listChange.push_back({AddCover(row), highlight});
    }
    popup.btnAccept =
        Kit::AddButton(frame.content, "btnAccept", Spot::Bottom(0, 0, 320, Theme::BUTTON_HEIGHT),
                       Words("btn_claim"), Tone::Amber);
    popup.btnAccept->onClick.Add(popup, &UIDailyGift::ClickAccept);
}
