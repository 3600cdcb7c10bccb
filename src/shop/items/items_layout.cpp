/*
 * Builds the two gold-shop panels that stand in the world: the grid of wares and the yes-or-no
 * question. Both get their framed canvas from `AddWorldPanel`, and both take their pictures from
 * `ItemController::WARES`, so their order agrees. The components get their labels, buttons and
 * sprites here and use them later.
 */
#include "core/dialogs/dialog_parts.h"
#include "core/utilities/text_extensions.h"
#include "core/widgets/image_change.h"
#include "core/widgets/pointer_feedback.h"
#include "engine/ui/canvas.h"
#include "kit/layers.h"
#include "shop/goods/goods_layout.h"
#include "shop/items/dialog_buy_item.h"
#include "shop/items/item_controller.h"
#include "shop/shop_builders.h"

namespace {

constexpr DrawOrder OVER_THE_MENU{DrawLayer::INTERFACE.layer, 1};

// Returns the inner content box, not the panel, so a caller that wants to switch the whole panel
// goes through `Parent()`. The title and the rule follow `size.x`: a width of 672 gives a title of
// 552 and a rule of 608.
SceneObject& AddWorldPanel(SceneObject& root, const Caption& title, Vector2 size) {
    SceneObject& canvas = Canvas::CreateInWorld(root, "Canvas", size);
    canvas.drawOrder = OVER_THE_MENU;
    SceneObject& panel = Kit::AddPanel(canvas, "panel", Spot::Fill(), Surface::Frame);
    Kit::AddLabel(panel, "title", Spot::Top(0, -22, size.x - 120, 60), title, Voice::Title);
    Kit::AddPlate(panel, "rule", Spot::Top(0, -92, size.x - 64, 8), "ui/divider");
    return Kit::AddBox(panel, "content", Spot::Fill({28, 112, 28, 28}));
}

ItemController::Row AddWare(SceneObject& grid, const ItemController::Ware& ware) {
    SceneObject& card = Kit::AddPanel(grid, "ware", Spot::Sized(0, 0), Surface::Card);
    Kit::AddPicture(card, "picture", Spot::TopLeft(14, -16, 92, 92), ware.unit.Picture());
    Text& count = Kit::AddLabel(card, "count", Spot::TopRight(-8, -40, 80, 44), {}, Voice::Value);
    Button& button = Kit::AddButton(card, ware.button, Spot::Centre(0, -56, 172, 76), "icons/gold",
                                    Grouped(ware.gold));
    button.pressedScale = 1;
    return {count, button.Object().Add<EventClickButton>()};
}

}  // namespace

void BuildItemController(SceneObject& root) {
    auto& panel = root.Add<ItemController>();
    SceneObject& content = AddWorldPanel(root, Words("shop_tab_items"), {672, 1020});
    // Three cells of 196 and two gaps of 12 take 612 of the 616 that the insets leave; the 11
    // wares make four rows, 876 of 880 high.
    SceneObject& grid = Kit::AddGrid(content, "wares", Spot::Fill(), {196, 210}, 12);
    for (std::size_t row = 0; row < panel.rows.size(); ++row) {
        panel.rows[row] = AddWare(grid, ItemController::WARES[row]);
    }
}

void BuildDialogBuyItem(SceneObject& root) {
    constexpr Vector2 BELOW_THE_SCREEN{0, -14};
    // Must be in place before the first frame, when the dialog saves its position as the one that
    // `Hide` returns to.
    root.SetLocalPosition(BELOW_THE_SCREEN);
    auto& dialog = root.Add<DialogBuyItem>();
    SceneObject& content = AddWorldPanel(root, Words("popup_buy_with"), {Theme::POPUP_WIDTH, 540});
    dialog.panel = content.Parent();
    dialog.panel->SetActive(false);
    Image& picture = AddShowpiece(content, Spot::Top(0, -16, 160, 160), {});
    dialog.images = picture.Object().Add<ImageChange>();
    dialog.images->tmp = picture;
    for (const ItemController::Ware& ware : ItemController::WARES) {
        // Added in the order of `WARES`, so sprite 5 is start ship 2.
        dialog.images->listSprite.push_back(ware.unit.Picture());
    }
    dialog.goldText =
        Kit::AddAmount(content, "goldText", Spot::Top(0, -208, 300, 56), "icons/gold");
    const NoAndYes answers = AddNoAndYes(content);
    answers.no.onClick.Add(dialog, &DialogBuyItem::OnClickNo);
    answers.yes.onClick.Add(dialog, &DialogBuyItem::OnClickYes);
}
