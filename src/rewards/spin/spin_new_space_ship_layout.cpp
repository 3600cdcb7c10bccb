/*
 * Builds the ship wheel's scene: the wheel with its hub button, the chance panel, the stock of
 * turns and the result window. SpinNewSpaceShip sits on the hub, and the parts it changes are
 * bound to its fields as they are made. The chance bar also drives LosingShare, which shades the
 * face, so both follow one value.
 */
#include "core/sound/sound_follow.h"
#include "core/state/clip_names.h"
#include "core/utilities/text_extensions.h"
#include "engine/audio/audio_source.h"
#include "home/screen/menu_scene.h"
#include "rewards/panel/reward_parts.h"
#include "rewards/rewards_builders.h"
#include "rewards/spin/spin_new_space_ship.h"
#include "rewards/spin/wheel_parts.h"

namespace {

/// Darkens the part of the golden quarter that does not win yet.
class LosingShare final : public Component {
public:
    explicit LosingShare(Image& chanceBar) : bar(chanceBar) {}

    // The golden quarter is a fourth of the circle. At 200 crystals the bar stands at 0.4, so (1 -
    // 0.4) / 4 = 0.15 of the circle, or 54 degrees, is shaded, and Land starts to win at that same
    // angle.
    void OnLateFrame() override {
        Object().Require<Image>().fillAmount = (1 - bar->fillAmount) / 4;
    }

private:
    Ref<Image> bar;
};

SoundFollow& AddSound(SceneObject& parent, const char* clip) {
    SceneObject& object = parent.AddChild(clip);
    auto& source = object.Add<AudioSource>();
    source.clip = clip;
    source.playOnEnable = false;
    return object.Add<SoundFollow>();
}

GiftSpinController& AddResultWindow(SceneObject& canvas) {
    const DialogFrame dialog = Kit::AddDialog(canvas, "giftSpinObj", {}, {Theme::POPUP_WIDTH, 620});
    auto& window = dialog.root.Add<GiftSpinController>();
    // The order matters: EndRotate asks for picture 1 after a loss and TakeSpaceship8 for picture
    // 0 after a win.
    window.listGift = {ShipArt::Portrait(SpinNewSpaceShip::SHIP), "chests/boss"};
    window.content = dialog.panel;
    window.lightTrans = Kit::AddHalo(dialog.panel, Spot::Centre(0, 110, 620, 620));
    // The sparks are added to the light, so they turn and vanish with it.
    AddSparks(*window.lightTrans);
    window.imgItemGift = Kit::AddPicture(dialog.panel, "gift", Spot::Centre(0, 110, 300, 300), {});
    window.txtGift =
        Kit::AddLabel(dialog.panel, "txtGift", Spot::Bottom(0, 160, 540, 70), {}, Voice::Title);
    // A loss sets no timer, so its window stays until this button closes it.
    Kit::AddButton(dialog.panel, "btnOk", Spot::Bottom(0, 40, 260, Theme::BUTTON_HEIGHT),
                   Words("btn_ok"), Tone::Amber)
        .onClick.Add(window, &GiftSpinController::End);
    return window;
}

void AddChance(SpinNewSpaceShip& wheel, SceneObject& body) {
    SceneObject& panel = Kit::AddPanel(body, "chance", Spot::Top(0, 0, 640, 210));
    Kit::AddPicture(panel, "ship", Spot::Left(16, 0, 180, 180),
                    ShipArt::Portrait(SpinNewSpaceShip::SHIP))
        .Object()
        .Add<Bobbing>(5);
    wheel.chanceGift = Kit::AddLabel(panel, "chanceGift", Spot::TopLeft(212, -22, 250, 44), {},
                                     Voice::Value, Anchor::LEFT);
    wheel.coutCrystal =
        Kit::AddAmount(panel, "coutCrystal", Spot::TopRight(-20, -24, 150, 40), "icons/crystal");
    wheel.percentSpin =
        Kit::AddBar(panel, "percentSpin", Spot::TopLeft(212, -78, 404, 26), Theme::CRYSTAL);
    Kit::AddLabel(panel, "hint", Spot::BottomLeft(212, 14, 404, 82), Words("msg_ship_wheel_chance"),
                  Voice::Note, Anchor::LEFT);
}

}  // namespace

void BuildShipWheel(SceneObject& scene) {
    const MenuScene menu = AddMenuScene(scene, BackType::MENU);
    AddMenuTitle(menu.screen, Words("title_ship_wheel"));
    SceneObject& body = Kit::AddBox(menu.screen, "body", Spot::Centre(0, -84, 680, 1030));
    SceneObject& mount = AddWheelMount(body, -244, 1.05f);
    SceneObject& face = AddWheelFace(mount, "circleSpin", "wheel/face_pirate");
    AddWheelFittings(mount, 30);

    // The hub hangs on the mount rather than the face, so it stays upright while the face turns.
    Button& hub = Kit::AddBareButton(mount, "btnTurn", Spot::Sized(190, 190), "wheel/hub");
    // Turn disables the hub while the wheel runs, and white keeps it from dimming.
    hub.disabledTint = Color::WHITE;
    auto& wheel = hub.Object().Add<SpinNewSpaceShip>();
    hub.onClick.Add(wheel, &SpinNewSpaceShip::Turn);
    wheel.btnTurn = hub;
    wheel.circleSpin = face;
    // High enough on the face for the longest hint to fit within the rim at full size.
    wheel.obGift = Kit::AddLabel(mount, "obGift", Spot::Centre(0, -190, 320, 44),
                                 Words("msg_tap_to_spin"), Voice::Tag)
                       .Object();
    // Has to come before LosingShare is added, which takes the percentSpin made here.
    AddChance(wheel, body);
    // A dark copy of the face, attached to it so that the shade turns along.
    Image& shade =
        Kit::AddPicture(face, "losing", Spot::Fill(), "wheel/face_pirate", Color::Hex(0x3a3048));
    shade.fillKind = FillKind::Clockwise;
    shade.Object().Add<LosingShare>(*wheel.percentSpin);

    SceneObject& stock = Kit::AddPanel(body, "stock", Spot::BottomLeft(20, 22, 250, 90));
    wheel.coutSpin = Kit::AddAmount(stock, "coutSpin", Spot::Sized(200, 52), "icons/spin");
    // The parent of the text, so AddSpin's pulse swells the whole counter and not just the digits.
    wheel.imgCoutSpin = wheel.coutSpin->Object().Parent();
    wheel.addSpin =
        Kit::AddButton(body, "addSpin", Spot::BottomRight(-20, 16, 360, Theme::BUTTON_HEIGHT),
                       "icons/gold", Grouped(SpinNewSpaceShip::TURN_PRICE), Tone::Amber);
    wheel.addSpin->onClick.Add(wheel, &SpinNewSpaceShip::AddSpin);
    wheel.begin = AddSound(scene, ClipNames::SOUND_SPIN);
    wheel.done = AddSound(scene, ClipNames::SOUND_DAILYTASK_SUCCESS);
    wheel.giftSpinObj = AddResultWindow(menu.canvas);
}
