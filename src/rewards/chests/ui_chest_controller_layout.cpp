/*
 * Builds the widgets of the chest tab and connects them to UIChestController. Each entry of LOOKS
 * describes one kind of chest, and AddShelf turns it into a card in the tab plus two dialogs in
 * the overlay, one for the odds and one for the opening. Slot counts, prices and prizes are read
 * from ChestKind, so the layout follows those tables. The references stored in each Shelf are what
 * the controller later switches and fills, and the piece count and the claim button are shared by
 * both kinds.
 */
#include <cmath>

#include "engine/motion/animator.h"
#include "engine/scene/time.h"
#include "rewards/chests/ui_chest_controller.h"
#include "rewards/panel/reward_parts.h"

namespace {

using Handler = void (UIChestController::*)();

// What differs between the two shelves. The handlers are member pointers without parameters, so
// one AddShelf can wire either kind.
struct ShelfLook {
    TypeChest type;
    /// Ends the names of its widgets.
    const char* name;
    // A text key, used for the card and for both dialogs.
    const char* title;
    const char* openSprite;
    Color light;
    Handler open;
    Handler buy;
    Handler openAbout;
    Handler closeAbout;
};

// Each entry carries its own type, which picks its shelf and its place in the tab, so the order
// here does not matter.
constexpr ShelfLook LOOKS[] = {
    {TypeChest::NormalChest, "Normal", "title_normal_chest", "chests/normal_open", Theme::CYAN,
     &UIChestController::ClickOpenNormal, &UIChestController::ClickBuyNormal,
     &UIChestController::OpenAboutNormal, &UIChestController::CloseAboutNormal},
    {TypeChest::EpicChest, "Epic", "title_epic_chest", "chests/epic_open", Theme::CRYSTAL,
     &UIChestController::ClickOpenEpic, &UIChestController::ClickBuyEpic,
     &UIChestController::OpenAboutEpic, &UIChestController::CloseAboutEpic},
};

constexpr Vector2 SHELF_SIZE{616, 356};
constexpr Vector2 SLOT_SIZE{164, 190};

/// Rattles ever harder from the moment that it is switched on.
class Rattling final : public Component {
public:
    // Without this reset, a second opening would start as violently as the first one ended.
    void OnEnable() override { elapsed = 0; }

    void OnAnimate() override {
        elapsed += Time::Delta();
        // The swing grows in step with time and the size with its square. After half a second the
        // swing reaches 4.5 and the scale 1.035; after one second, when WaitShowItem hides the
        // shut chest, they are 9 and 1.14.
        Object().SetLocalAngle(std::sin(elapsed * 42) * 9 * elapsed);
        Object().SetLocalScale(1 + 0.14f * elapsed * elapsed);
    }

private:
    float elapsed = 0;
};

// "btnOpen" with the epic look gives "btnOpenEpic", which keeps the names of the two kinds apart.
std::string NameFor(std::string_view stem, const ShelfLook& look) {
    return fmt::format("{}{}", stem, look.name);
}

UIItemChest& AddSlot(SceneObject& row) {
    const PrizeTile tile = AddPrizeTile(row, "slot", Spot::Sized(SLOT_SIZE.x, SLOT_SIZE.y));
    auto& slot = tile.card.Object().Add<UIItemChest>();
    slot.imgBorder = tile.card;
    slot.imgItem = tile.picture;
    slot.txtNumber = tile.figure;
    slot.sprDefault = Kit::SpriteOf(Surface::Card);
    slot.sprSpecial = Kit::SpriteOf(Surface::SelectedCard);
    // The prize picture itself is the opened state, so hiding it leaves the card with its gift
    // icon.
    slot.opened = tile.picture.Object();
    slot.opened->Add<PopIn>(2.4f);
    AddSparks(*slot.opened).SetLocalScale(0.5f);
    slot.anim = Kit::AddPicture(tile.card.Object(), "closed", Spot::Sized(84, 84), "icons/gift",
                                Theme::MUTED)
                    .Object();
    slot.anim->Add<Pulsing>(0.12f, 0.7f);
    // Needs the references assigned above, since it writes through them. It leaves the slot closed
    // and without a number.
    slot.SetDefault();
    return slot;
}

void AddSlotDialog(UIChestController::Shelf& shelf, SceneObject& overlay, const ShelfLook& look) {
    constexpr int SLOTS_PER_ROW = 3;
    const ChestKind& kind = ChestKind::Of(look.type);
    SceneObject& dialog =
        Kit::AddDimmer(overlay, NameFor("dialogItem", look), Theme::NIGHT.WithAlpha(0.96f))
            .Object();
    // Stays hidden until Open switches it on.
    dialog.SetActive(false);
    shelf.dialogItem = dialog;
    Kit::AddLabel(dialog, "title", Spot::Centre(0, 450, 660, 100), Words(look.title),
                  Voice::Banner);

    // A chest whose slots fit in one row has everything set 70 lower to fill the space. The normal
    // chest, with 3 slots, puts its picture at 160 and its row at -120; the epic one keeps 230 and
    // has rows at -50 and -258.
    const float drop = kind.slotCount > SLOTS_PER_ROW ? 0 : -70;
    SceneObject& stage = Kit::AddBox(dialog, "chest", Spot::Centre(0, 230 + drop, 330, 297));
    shelf.shut = Kit::AddPicture(stage, "shut", Spot::Fill(), PictureOf(kind.reward)).Object();
    shelf.shut->Add<Rattling>();
    shelf.burst = Kit::AddBox(stage, "burst");
    // The open chest waits behind the shut one; WaitShowItem swaps them after the first pause, and
    // ClickClose swaps them back.
    shelf.burst->SetActive(false);
    shelf.burst->Add<PopIn>(1.5f);
    Kit::AddHalo(*shelf.burst, Spot::Sized(760, 760), look.light);
    Kit::AddPicture(*shelf.burst, "open", Spot::Fill(), look.openSprite);
    AddSparks(*shelf.burst).SetLocalScale(1.4f);
    AddSparks(*shelf.burst, "twinkle");

    SceneObject* row = nullptr;
    for (int i = 0; i < kind.slotCount; ++i) {
        // Starts a row at every third slot, so five slots make a row of three and a row of two.
        // `row` is set on the first pass, before it is used.
        if (i % SLOTS_PER_ROW == 0) {
            const float y = -50 + drop - (SLOT_SIZE.y + 18) * static_cast<float>(i / SLOTS_PER_ROW);
            row = &Kit::AddRow(dialog, "slots", Spot::Centre(0, y, 640, SLOT_SIZE.y), 18);
        }
        // Slots are added in order because WaitShowItem puts prize n into entry n - 1 of this
        // list.
        shelf.listItem.emplace_back(AddSlot(*row));
    }
}

SceneObject& AddAbout(UIChestController& tab, SceneObject& overlay, const ShelfLook& look) {
    constexpr float ROW_PITCH = 134;
    const int slotCount = ChestKind::Of(look.type).slotCount;
    // The panel grows with the slots: 124 + 134 * 3 = 526 high for a normal chest and 794 for an
    // epic one.
    const DialogFrame dialog = Kit::AddDialog(overlay, NameFor("about", look), Words(look.title),
                                              {Theme::POPUP_WIDTH, 124 + ROW_PITCH * slotCount});
    Kit::AddLabel(dialog.panel, "note", Spot::TopLeft(34, -20, 480, 68), Words("msg_chest_odds"),
                  Voice::Note, Anchor::LEFT);
    for (int slot = 0; slot < slotCount; ++slot) {
        const Spot spot = Spot::Top(0, -100 - ROW_PITCH * slot, 560, 122);
        SceneObject& row = Kit::AddRow(dialog.panel, "slot", spot, 8);
        // These are the very rows that RandomSlotChest draws from, so a change to the table shows
        // here too. Slots count from 0 here, but from 1 there.
        for (const Reward& prize : ChestKind::SLOT_PRIZES[slot]) {
            AddPrizeTile(row, Spot::Sized(104, 122), prize);
        }
    }
    Kit::AddCloseButton(dialog.panel, NameFor("btnCloseAbout", look))
        .onClick.Add(tab, look.closeAbout);
    return dialog.root;
}

void AddShelf(UIChestController& tab, SceneObject& overlay, const ShelfLook& look) {
    const ChestKind& kind = ChestKind::Of(look.type);
    const int index = static_cast<int>(look.type);
    UIChestController::Shelf& shelf = tab.shelves[index];
    // The index also sets the height: the normal shelf is at the top, and the epic one is a shelf
    // and a gap below it.
    const Spot spot =
        Spot::Top(0, -(SHELF_SIZE.y + Theme::GAP) * index, SHELF_SIZE.x, SHELF_SIZE.y);
    SceneObject& card = Kit::AddPanel(tab.Object(), look.name, spot, Surface::Card);
    Kit::AddHalo(card, Spot::TopLeft(0, 24, 300, 300), look.light);
    Kit::AddPicture(card, "chest", Spot::TopLeft(40, -24, 220, 198), PictureOf(kind.reward))
        .Object()
        .Add<Bobbing>(5);

    Kit::AddLabel(card, "title", Spot::TopLeft(290, -20, 228, 76), Words(look.title), Voice::Value,
                  Anchor::LEFT)
        .wrap = true;
    // Created empty, since CheckStateOpen writes the owned count and the time left.
    shelf.txtQuantity = Kit::AddLabel(card, "quantity", Spot::TopLeft(290, -102, 300, 40), {},
                                      Voice::Body, Anchor::LEFT);
    shelf.txtQuantity->color = look.light;
    shelf.txtTime = Kit::AddAmount(card, NameFor("time", look), Spot::TopLeft(280, -158, 190, 42),
                                   "icons/clock");
    const Spot corner = Spot::TopRight(-14, -14, Theme::TOUCH_SIZE, Theme::TOUCH_SIZE);
    Kit::AddIconButton(card, NameFor("btnAbout", look), corner, "icons/info")
        .onClick.Add(tab, look.openAbout);

    Kit::AddButton(card, NameFor("btnBuy", look), Spot::BottomLeft(22, 20, 276, 92),
                   "icons/crystal", Words("btn_buy_for", kind.crystalPrice))
        .onClick.Add(tab, look.buy);
    shelf.btnOpen = Kit::AddButton(card, NameFor("btnOpen", look),
                                   Spot::BottomRight(-22, 20, 276, 92), Words("btn_open"));
    shelf.btnOpen->onClick.Add(tab, look.open);
    shelf.about = AddAbout(tab, overlay, look);
    AddSlotDialog(shelf, overlay, look);
}

}  // namespace

UIChestController& UIChestController::Build(SceneObject& tab, SceneObject& overlay) {
    auto& controller = tab.Add<UIChestController>();
    for (const ShelfLook& look : LOOKS) {
        AddShelf(controller, overlay, look);
    }
    controller.txtPiece =
        Kit::AddFigureRow(tab, "pieces", Spot::Bottom(0, 0, SHELF_SIZE.x, Theme::ROW_HEIGHT),
                          Words("title_legend_pieces"), "icons/piece");
    // The name must match the one that ShowAnimGetPiece plays.
    controller.animPiece = AddSwell(controller.txtPiece->Object(), "GetPiece");
    // One button in the overlay closes either kind's dialog. It is hidden here, and Open shows it
    // but keeps it disabled until the last slot is revealed.
    controller.btnCloseItem =
        Kit::AddButton(overlay, "btnCloseItem", Spot::Centre(0, -450, 320, Theme::BUTTON_HEIGHT),
                       Words("btn_claim"), Tone::Amber);
    controller.btnCloseItem->onClick.Add(controller, &UIChestController::ClickClose);
    controller.btnCloseItem->Object().SetActive(false);
    return controller;
}
