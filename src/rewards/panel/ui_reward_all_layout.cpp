/*
 * Builds the panel's canvas, with two components that pose and size its contents. The flying icons
 * lie on a full-screen button whose tap skips the reveal, and IconFlight starts its clock again
 * whenever that layer is switched on. The list is a dialog with one entry for each icon slot,
 * which ListFitting arranges. Neither component is told what was won: both count the active
 * children, so UIRewardAll steers them just by switching slots on and off.
 */
#include <algorithm>

#include "engine/math/numbers.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "rewards/panel/reward_parts.h"
#include "rewards/panel/ui_reward_all.h"

namespace {

constexpr float ICON_SIZE = 112;
constexpr Vector2 ENTRY_SIZE{200, 230};
constexpr float ENTRY_GAP = 16;
constexpr float HEADER_HEIGHT = 96;
/// The panel's margins and its claim button.
constexpr float FRAME_HEIGHT = 208;

// Goes by each child's own switch and keeps the order of the children, so gaps between active
// slots close up.
std::vector<SceneObject*> ActiveChildren(const SceneObject& parent) {
    std::vector<SceneObject*> active;
    std::ranges::copy_if(parent.Children(), std::back_inserter(active), &SceneObject::IsActiveSelf);
    return active;
}

/// Throws its children out from the middle. A few goods hover there; a shower of one kind is then
/// drawn up toward the wallet.
class IconFlight final : public Component {
public:
    void OnEnable() override {
        elapsed = 0;
        // Posed at once, at a scale of zero, so that nothing of the last flight shows before the
        // first animation step.
        Pose();
    }

    void OnAnimate() override {
        elapsed += Time::RealDelta();
        Pose();
    }

private:
    void Pose() const {
        const std::vector<SceneObject*> icons = ActiveChildren(Object());
        const auto count = static_cast<int>(icons.size());
        for (int i = 0; i < count; ++i) {
            // Only a full set of 12 showers, whatever its kinds; 1 to 11 icons hover.
            if (count == UIRewardAll::SLOT_COUNT) {
                Shower(*icons[i], i);
            } else {
                Hover(*icons[i], i, count);
            }
        }
    }

    void Hover(SceneObject& icon, int index, int count) const {
        // Each icon sets out 0.04 seconds after the one before it, and the clamp holds it still
        // before its start and after its end.
        const float out = Eased(Ease::OutBack, Clamp01((elapsed - index * 0.04f) / 0.45f));
        // Three icons rest 142 from the middle, at 90, -30 and -150 degrees. One alone stays in
        // the centre and is drawn larger.
        const float radius = count == 1 ? 0 : 100 + 14.0f * count;
        icon.SetLocalPosition(Heading(90 - 360.0f * index / count) * radius * out);
        icon.SetLocalScale(out * (count == 1 ? 1.8f : 1.3f));
    }

    void Shower(SceneObject& icon, int index) const {
        // Successive turns by the golden angle spread the icons evenly instead of lining them up
        // in spokes.
        constexpr float GOLDEN_ANGLE = 137.5f;
        constexpr Vector2 WALLET{-120, 760};
        const float out = Eased(Ease::OutCubic, Clamp01(elapsed / 0.45f));
        // Icon 0 leaves at 0.5 seconds and icon 11 at 0.775, arriving at 1.175, just inside
        // REVEAL_SECONDS. Longer delays here need a longer reveal.
        const float away = Eased(Ease::InCubic, Clamp01((elapsed - 0.5f - index * 0.025f) / 0.4f));
        const Vector2 scattered = Heading(GOLDEN_ANGLE * index) * (70 + 17.0f * index) * out;
        icon.SetLocalPosition(Lerp(scattered, WALLET, away));
        // Sizes repeat as 0.9, 0.8 and 0.7 for variety, and each icon has shrunk to nothing on
        // reaching the wallet.
        icon.SetLocalScale(out * (0.9f - 0.1f * (index % 3)) * (1 - away * away));
    }

    float elapsed = 0;
};

/// Sizes the list's entries, and the panel around them, to however many there are.
class ListFitting final : public Component {
public:
    ListFitting(SceneObject& entryBox, SceneObject& headerBox)
        : entries(entryBox), header(headerBox) {}

    void OnEnable() override { Fit(); }
    // Repeated so that an entry or the header switched while the list is open is taken in.
    void OnLateFrame() override { Fit(); }

private:
    void Fit() const {
        const std::vector<SceneObject*> shown = ActiveChildren(*entries);
        const auto count = static_cast<int>(shown.size());
        // Four entries take one row of four rather than three and one; 7 and more also use four
        // columns.
        const int columns = count <= 6 && count != 4 ? 3 : 4;
        const float scale = count <= 2 ? 1 : columns == 3 ? 0.86f : 0.65f;
        const Vector2 pitch = (ENTRY_SIZE + ENTRY_GAP) * scale;
        // Rounds up: 7 entries in four columns need 2 rows, and no entries need 0.
        const int rows = (count + columns - 1) / columns;
        for (int i = 0; i < count; ++i) {
            const int row = i / columns;
            // The last row may be short and is centred by its own length: of 5 entries, the last
            // two stand half a pitch to either side. Heights count up from the bottom, so the
            // first of two rows sits at 1.5 pitches.
            const int inRow = std::min(columns, count - row * columns);
            shown[i]->SetLocalScale(scale);
            shown[i]->SetLocalPosition(
                {(i % columns - (inRow - 1) / 2.0f) * pitch.x, (rows - row - 0.5f) * pitch.y});
        }
        // One row at full scale makes 208 + 246 = 454, or 550 with the header.
        Widget::Of(Object()).SetHeight(FRAME_HEIGHT + rows * pitch.y +
                                       (header->IsActiveSelf() ? HEADER_HEIGHT : 0));
    }

    Ref<SceneObject> entries;
    Ref<SceneObject> header;
};

void AddReveal(UIRewardAll& view, SceneObject& canvas) {
    Button& layer = Kit::AddBareButton(canvas, "btnSkipReward", Spot::Fill());
    layer.pressedScale = 1;
    layer.onClick.Add(view, &UIRewardAll::ClickSkipAnim);
    // UIRewardAll looks this up to let taps through during ShowOnlyAnim.
    layer.Object().Add<Group>();
    view.uiReward = layer.Object();
    view.uiReward->SetActive(false);
    view.revealBackdrop = Kit::AddBox(layer.Object(), "backdrop");
    Kit::AddDimmer(*view.revealBackdrop, "dimmer", Theme::NIGHT.WithAlpha(0.55f));
    Kit::AddHalo(*view.revealBackdrop, Spot::Sized(700, 700)).Add<PopIn>(0.2f);
    AddSparks(layer.Object());

    // A box of their own, because IconFlight moves every active child and would fling the backdrop
    // and the sparks about as well.
    SceneObject& icons = Kit::AddBox(layer.Object(), "icons");
    for (int i = 0; i < UIRewardAll::SLOT_COUNT; ++i) {
        view.imgItem.emplace_back(
            Kit::AddPicture(icons, "icon", Spot::Sized(ICON_SIZE, ICON_SIZE), {}));
    }
    icons.Add<IconFlight>();
}

ItemRewardAll& AddEntry(SceneObject& entries) {
    const PrizeTile tile = AddPrizeTile(entries, "entry", Spot::Sized(ENTRY_SIZE.x, ENTRY_SIZE.y));
    tile.figure.color = Theme::GOLD;
    tile.picture.Object().Add<PopIn>(0.3f);
    auto& entry = tile.card.Object().Add<ItemRewardAll>();
    entry.imgItem = tile.picture;
    entry.txtValue = tile.figure;
    return entry;
}

void AddResult(UIRewardAll& view, SceneObject& canvas) {
    const DialogFrame dialog =
        Kit::AddDialog(canvas, "Result", Words("msg_you_got"), {Theme::POPUP_WIDTH, 480});
    view.uiRewardResult = dialog.root;
    Kit::AddHalo(dialog.root, Spot::Centre(0, 120, 1000, 1000)).SetSiblingIndex(1);

    SceneObject& header = Kit::AddBox(dialog.panel, "topSub", Spot::Top(0, -30, 560, 90));
    view.topSub = header;
    view.txtTitleSub = Kit::AddLabel(header, "title", Spot::Top(0, 0, 540, 48), {}, Voice::Value);
    view.txtTimeSub = Kit::AddLabel(header, "time", Spot::Bottom(0, 4, 540, 36), {}, Voice::Note);

    // The box has no size; ListFitting places the entries upward from this point.
    SceneObject& entries = Kit::AddBox(dialog.panel, "entries", Spot::Bottom(0, 164, 0, 0));
    // Reset and ShowItem use one index for both vectors, so there must be as many entries as
    // icons.
    for (int i = 0; i < UIRewardAll::SLOT_COUNT; ++i) {
        view.itemReward.emplace_back(AddEntry(entries));
    }
    const Spot claim = Spot::Bottom(0, 40, 320, Theme::BUTTON_HEIGHT);
    Kit::AddButton(dialog.panel, "btnClaimRewards", claim, Words("btn_claim"), Tone::Amber)
        .onClick.Add(view, &UIRewardAll::ClickClaim);
    dialog.panel.Add<ListFitting>(entries, header);
    AddSparks(dialog.root, "twinkle").SetLocalScale(2.2f);
}

}  // namespace

UIRewardAll& UIRewardAll::Build(SceneObject& scene) {
    SceneObject& canvas = Canvas::Create(scene, "UIRewardAll");
    canvas.drawOrder = DrawLayer::REWARDS;
    // Placed on the canvas rather than on either layer, so that switching a layer off does not
    // switch off the component that runs Reveal.
    auto& view = canvas.Add<UIRewardAll>();
    AddResult(view, canvas);
    AddReveal(view, canvas);
    return view;
}
