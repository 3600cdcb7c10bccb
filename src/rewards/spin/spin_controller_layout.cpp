/*
 * Builds the lucky wheel popup and gives the SpinController the parts it drives.
 * BuildSpinController lays out the frame and the two tabs, then fills in the wheel, the chests and
 * the sheet of odds. Faces and odds are made for both wheels from the LuckyWheel tables, and
 * ChooseWheel later shows one of each. The price, the stock and the countdown get their text from
 * the controller at run time.
 */
#include "engine/motion/animator.h"
#include "rewards/chests/ui_chest_controller.h"
#include "rewards/panel/reward_parts.h"
#include "rewards/rewards_builders.h"
#include "rewards/spin/lucky_wheel.h"
#include "rewards/spin/spin_controller.h"
#include "rewards/spin/wheel_parts.h"

namespace {

constexpr Vector2 POPUP_SIZE{680, 1040};
constexpr Vector2 BUTTON_SIZE{300, 92};
constexpr float TAB_HEIGHT = 76;

/// Short enough for a slot: gold goes in thousands.
std::string SlotFigure(const WheelSlot& slot) {
    if (slot.prize.kind != TypeRewardAll::GOLD) {
        return slot.prize.Figure();
    }
    // Divides as floats, so 1500 gives 1.5 and not 1.
    const auto thousands = [](int gold) { return static_cast<float>(gold) / 1000; };
    // An amount of 1500 with an upTo of 2500 reads 1.5-2.5K; with upTo at 0 it reads 1.5K.
    return slot.upTo > 0 ? fmt::format("{}-{}K", thousands(slot.prize.amount), thousands(slot.upTo))
                         : fmt::format("{}K", thousands(slot.prize.amount));
}

// Each slot hangs on a spoke of no size at the centre, its picture 208 out, so turning the spoke
// carries the prize round the rim. The angle falls by 25.714 per slot, which places them clockwise
// in table order; the third sits at -51.428, and the landing angle in ClickSpin is the same figure
// with a plus sign.
SceneObject& AddFace(SceneObject& mount, std::string_view name, Sprite sprite,
                     const LuckyWheel& wheel) {
    SceneObject& face = AddWheelFace(mount, name, std::move(sprite));
    float angle = 0;
    for (const WheelSlot& slot : wheel.slots) {
        SceneObject& spoke = Kit::AddBox(face, "slot", Spot::Sized(0, 0));
        spoke.SetLocalAngle(angle);
        angle -= LuckyWheel::SLOT_DEGREES;
        Kit::AddPicture(spoke, "prize", Spot::Centre(0, 208, 74, 74), slot.prize.Picture());
        // Along the spoke, where a range of gold has room.
        Kit::AddLabel(spoke, "figure", Spot::Centre(0, 125, 88, 28), SlotFigure(slot), Voice::Tag,
                      Anchor::RIGHT)
            .Object()
            .SetLocalAngle(90);
    }
    return face;
}

void AddTurnButtons(SpinController& popup, SceneObject& tab) {
    // Column 0 lies at -0.5 x 316 = -158 and column 1 at 158, so the pair is centred; row 1 starts
    // 104 above row 0.
    const auto spot = [](int column, int row) {
        return Spot::Bottom((column - 0.5f) * (BUTTON_SIZE.x + 16), row * (BUTTON_SIZE.y + 12),
                            BUTTON_SIZE.x, BUTTON_SIZE.y);
    };
    popup.btnFreeSpin = Kit::AddButton(tab, "btnFreeSpin", spot(0, 1), Words("btn_free"));
    popup.btnGoldSpin = Kit::AddButton(tab, "btnGoldSpin", spot(1, 1), "icons/gold", Caption());
    popup.btnVideoAds = Kit::AddButton(tab, "btnVideoAds", spot(0, 0), "icons/video",
                                       Words("btn_watch"), Tone::Dark);
    popup.btnStoredSpin =
        Kit::AddButton(tab, "btnStoredSpin", spot(1, 0), "icons/spin", {}, Tone::Dark);
    popup.btnFreeSpin->onClick.Add(popup, &SpinController::ClickFree);
    popup.btnGoldSpin->onClick.Add(popup, &SpinController::ClickGold);
    popup.btnVideoAds->onClick.Add(popup, &SpinController::ClickVideoAds);
    popup.btnStoredSpin->onClick.Add(popup, &SpinController::ClickSpin);

    // The button is built without words; SetTurns writes the count here, and upperCase is off to
    // keep its x small.
    popup.txtNumSpin = Kit::LabelOf(*popup.btnStoredSpin);
    popup.txtNumSpin->upperCase = false;
    // The trigger name must match the one ShowAnimIconSpin sets.
    popup.animIconSpin = AddSwell(popup.txtNumSpin->Object(), "StartScale");
    popup.spinTrans = Kit::IconOf(*popup.btnStoredSpin).Object();
    // The upper row of buttons ends at 104 + 92 = 196, so 206 leaves a gap of 10 above it.
    popup.coutDownFree =
        Kit::AddAmount(tab, "coutDownFree", Spot::BottomLeft(0, 206, 130, 36), "icons/clock");
}

SceneObject& AddOdds(SceneObject& panel, std::string_view name, const LuckyWheel& wheel) {
    // Two cells and the gap take 2 x 272 + 8 = 552 of the 560 width, so 14 slots make 7 rows,
    // which take 7 x 78 + 6 x 8 = 594 of the 600 height. Another row would not fit.
    constexpr Vector2 CELL{272, 78};
    SceneObject& grid = Kit::AddGrid(panel, name, Spot::Top(0, -100, 560, 600), CELL, 8);
    for (const WheelSlot& slot : wheel.slots) {
        SceneObject& row = Kit::AddPanel(grid, "odds", Spot::Sized(CELL.x, CELL.y), Surface::Inset);
        Kit::AddPicture(row, "prize", Spot::Left(10, 0, 60, 60), slot.prize.Picture());
        Kit::AddLabel(row, "figure", Spot::Left(78, 0, 104, 40), SlotFigure(slot), Voice::Value,
                      Anchor::LEFT)
            .size = Theme::BODY_TYPE;
        // The 100.0 keeps the fraction: a weight of 25 out of 1000 shows 2.5%. The weights are
        // those the draw uses.
        const std::string chance =
            fmt::format("{:.1f}%", 100.0 * slot.weight / wheel.TotalWeight());
        Kit::AddLabel(row, "chance", Spot::Right(-12, 0, 76, 40), chance, Voice::Note,
                      Anchor::RIGHT);
    }
    return grid;
}

void AddAbout(SpinController& popup, SceneObject& sheet) {
    const DialogFrame dialog =
        Kit::AddDialog(sheet, "aboutSpin", Words("title_rewards"), {Theme::POPUP_WIDTH, 730});
    popup.aboutSpin = dialog.root;
    Kit::AddLabel(dialog.panel, "note", Spot::TopLeft(34, -20, 480, 68), Words("msg_spin_odds"),
                  Voice::Note, Anchor::LEFT);
    // Both grids fill the same place, so just one may be active at a time.
    popup.aboutNormal = AddOdds(dialog.panel, "aboutNormal", LuckyWheel::NORMAL);
    popup.aboutVip = AddOdds(dialog.panel, "aboutVip", LuckyWheel::VIP);
    Kit::AddCloseButton(dialog.panel, "btnCloseAbout")
        .onClick.Add(popup, &SpinController::CloseAbout);
}

void AddSpinTab(SpinController& popup, SceneObject& tab) {
    Kit::AddPlate(tab, "light", Spot::Top(0, 40, 680, 680), "ui/glow_round",
                  Theme::BLUE.WithAlpha(0.6f))
        .additive = true;
    SceneObject& mount = AddWheelMount(tab, -8, 1);
    popup.bgSpinNormal = AddFace(mount, "bgSpinNormal", "wheel/face_normal", LuckyWheel::NORMAL);
    popup.bgSpinVip = AddFace(mount, "bgSpinVip", "wheel/face_vip", LuckyWheel::VIP);
    AddWheelFittings(mount, LuckyWheel::SLOT_DEGREES);
    const Spot corner = Spot::TopRight(0, 0, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE);
    Kit::AddIconButton(tab, "btnAbout", corner, "icons/info")
        .onClick.Add(popup, &SpinController::OpenAbout);
    AddTurnButtons(popup, tab);
}

}  // namespace

void BuildSpinController(SceneObject& root) {
    auto& popup = root.Add<SpinController>();
    const PopupFrame frame =
        AddPopupFrame(popup, Words("title_lucky_spin"), POPUP_SIZE.y, POPUP_SIZE.x);
    SceneObject& sheet = *frame.panel.Parent();
    // The notch shift in OnFirstFrame moves this panel, not the sheet around it.
    popup.rectTrans = Widget::Of(frame.panel);
    popup.btnClose = Kit::AddCloseButton(frame.panel);
    popup.btnClose->onClick.Add(popup, &SpinController::ClickClose);

    popup.btnTabSpin = Kit::AddTab(frame.content, "btnTabSpin",
                                   Spot::TopLeft(0, 0, 300, TAB_HEIGHT), Words("btn_spin"));
    popup.btnTabChest = Kit::AddTab(frame.content, "btnTabChest",
                                    Spot::TopRight(0, 0, 300, TAB_HEIGHT), Words("title_chests"));
    popup.btnTabSpin->onClick.Add(popup, &SpinController::ClickTabSpin);
    popup.btnTabChest->onClick.Add(popup, &SpinController::ClickTabChest);
    popup.noticeSpin = Kit::AddNoticeDot(popup.btnTabSpin->Object());
    popup.noticeChest = Kit::AddNoticeDot(popup.btnTabChest->Object());

    const Spot underTabs = Spot::Fill({.top = TAB_HEIGHT + Theme::GAP});
    popup.panelSpin = Kit::AddBox(frame.content, "panelSpin", underTabs);
    popup.panelChest = Kit::AddBox(frame.content, "panelChest", underTabs);
    // The two panels overlap, so one starts hidden until ShowTab picks.
    popup.panelChest->SetActive(false);
    AddSpinTab(popup, *popup.panelSpin);
    popup.chests = UIChestController::Build(*popup.panelChest, sheet);
    AddAbout(popup, sheet);
}
