/*
 * Builds the bomb and shield buttons and the shield bubble under the ship, so that they move along
 * with it. Everything the player sees starts switched off: ShowItem brings up the buttons, and
 * HoldShield the bubble. PlaceButtons sets the buttons out each time they are shown, according to
 * which items are left and how near the ship is to a side.
 */
#include "battle/items/item_in_game_play.h"
#include "core/inventory/item_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "kit/kit.h"

namespace {

constexpr float BUTTON_SIZE = 124;
/// In canvas units from the ship.
constexpr Vector2 CENTRE_SLOT{0, 150};
// 150 apart, buttons 124 wide leave a gap of 26 beside the centre slot.
constexpr Vector2 LEFT_SLOT{-150, 150};
constexpr Vector2 RIGHT_SLOT{150, 150};
/// Beyond this world x, the outer button would leave the screen.
constexpr float NEAR_EDGE = 2.1f;

Button& AddItemButton(SceneObject& canvas, std::string_view name, Sprite icon) {
    Button& button = Kit::AddBareButton(canvas, name, Spot::Sized(BUTTON_SIZE, BUTTON_SIZE),
                                        "hud/card_selected");
    SceneObject& object = button.Object();
    object.SetActive(false);
    Kit::AddPicture(object, "icon", Spot::Sized(100, 100), std::move(icon));
    object.Add<PopIn>(0.4f);
    return button;
}

SceneObject& AddShield(SceneObject& parent) {
    // Added inactive so that the countdown has its label before OnEnable writes to it.
    SceneObject& shield = parent.AddInactiveChild("Shield");
    shield.drawOrder = DrawLayer::EFFECTS;
    shield.Add<PopIn>(0.3f);
    SceneObject& bubble = shield.AddChild("bubble");
    bubble.Add<SpriteRenderer>("shots/shield");
    bubble.Add<Spinning>(40.0f);
    SceneObject& label = shield.AddChild("timeLeft", {0, 1.28f});
    Text& text = label.Add<Text>();
    Kit::SetVoice(text, Voice::Tag);
    text.color = Theme::CYAN;
    // It sits below the shield, where HoldShield looks for it among the children to set its time.
    label.Add<DownTimeShield>().text = text;
    return shield;
}

}  // namespace

ItemInGamePlay& ItemInGamePlay::Build(SceneObject& ship) {
    SceneObject& root = ship.AddChild("ItemInGamePlay");
    ItemInGamePlay& items = root.Add<ItemInGamePlay>();
    items.objShied = AddShield(root);

    SceneObject& canvas = Canvas::CreateInWorld(root, "Buttons", {BUTTON_SIZE, BUTTON_SIZE});
    // One layer below the interface, so the rest of the HUD covers these buttons.
    canvas.drawOrder = DrawOrder{DrawLayer::INTERFACE.layer - 1};
    Button& bomb = AddItemButton(canvas, "objBoom", "items/bomb");
    bomb.onClick.Add(items, &ItemInGamePlay::BoomClick);
    items.objBoom = bomb.Object();
    Button& shield = AddItemButton(canvas, "objInvisiable", "items/shield");
    shield.onClick.Add(items, &ItemInGamePlay::InviClick);
    items.objInvisiable = shield.Object();
    return items;
}

void ItemInGamePlay::PlaceButtons() const {
    const bool both = ItemManager::activeBoom && ItemManager::activeInvi;
    const float x = Object().Position().x;
    // A lone button goes to the centre. With both, a ship at x = 0 has them left and right; at x =
    // -2.5 the bomb moves to the centre and the shield stays right. The ship can't be near both
    // edges, so the two never share the centre.
    objBoom->SetLocalPosition(both && x > -NEAR_EDGE ? LEFT_SLOT : CENTRE_SLOT);
    objInvisiable->SetLocalPosition(both && x < NEAR_EDGE ? RIGHT_SLOT : CENTRE_SLOT);
}
