/*
 * Drives on-screen buttons with scripted presses and checks what they do to static state, stored
 * settings and the two objects linked to them. The fixture opens a scene that holds just a camera,
 * so nothing else reacts to the touches; a test then builds one button in the middle of the screen
 * and taps it there. The last test has no button: it switches a panel on and off and compares the
 * booster stock.
 */
#include "battle/hud/button_controller.h"

#include "battle/battle_screen_test.h"
#include "battle/flow/game_manager.h"
#include "battle/hud/dialog_item_manager.h"
#include "core/inventory/item_manager.h"
#include "core/widgets/image_change.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace {

using Method = ButtonController::Method;

class WorldButtonTest : public BattleScreenTest {
protected:
    WorldButtonTest() {
        Scenes::Register("Empty",
                         [](SceneObject& scene) { scene.AddChild("Camera").Add<Camera>(); });
        StartWith("set Level 9");
        Run("open Empty\nwait 1");
    }

    static ImageChange& AddTwoLooks(SceneObject& object) {
        object.Add<SpriteRenderer>("ui/star_off");
        auto& looks = object.Add<ImageChange>();
        looks.listSprite = {"ui/star_off", "ui/star_on"};
        return looks;
    }

    /// In the middle of the screen.
    static ButtonController& AddButton(Method method) {
        // The button starts inactive so that its method and both linked objects are in place
        // before SetActive(true) first enables it. The step after that lets a frame pass before a
        // touch arrives.
        SceneObject& holder = SceneObject::Create("holder");
        SceneObject& object = holder.AddInactiveChild("button");
        AddTwoLooks(object);
        object.Add<Collider>(Shape::Circle(0.5f));
        auto& button = object.Add<ButtonController>();
        button.methodName = method;
        button.gob = holder.AddInactiveChild("target");
        button.gob2 = holder.AddChild("label").Add<Text>().Object();
        object.SetActive(true);
        Step();
        return button;
    }

    void TapButton() { Run("tap 360 640\nwait 0.1"); }
};

TEST_F(WorldButtonTest, ActsOnlyOnAPressThatEndsOnIt) {
    const ButtonController& button = AddButton(Method::Setting);
    Run("press 360 640\nwait 0.1");
    EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 1.1f);
    // Two incomplete gestures: a press that starts on the button and is released elsewhere, then
    // one that starts elsewhere and is released on it. Neither may open the target.
    Run("move 20 20\nrelease\npress 20 20\nmove 360 640\nrelease\nwait 0.1");
    EXPECT_FALSE(button.gob->IsActiveSelf());
    TapButton();
    EXPECT_TRUE(button.gob->IsActiveSelf());
    EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 1);
}

TEST_F(WorldButtonTest, BackKeyResumesAPauseWithoutReviving) {
    const ButtonController& button = AddButton(Method::Pause);
    TapButton();
    EXPECT_EQ(Time::Scale(), 0);
    Run("back\nwait 0.1");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(button.gob->IsActiveSelf());
    // Closing the pause must not be recorded as a revive.
    EXPECT_FALSE(GameManager::relifeInlevel);
}

TEST_F(WorldButtonTest, SoundIsStoredAsTheSettingsReadIt) {
    AddButton(Method::Sound);
    TapButton();
    EXPECT_EQ(Stored("Sound"), 0);
    TapButton();
    EXPECT_EQ(Stored("Sound"), 1);
}

TEST_F(WorldButtonTest, ABoosterLeavesTheStockWhileItIsChosen) {
    const ButtonController& button = AddButton(Method::ActiveBoom);
    // The first tap takes one from the stock, 2 to 1, and the second undoes the choice and puts it
    // back, so the label reads x2. At vip 7 the third tap leaves the stored 2 alone.
    ItemManager::numBoom = 2;
    TapButton();
    EXPECT_TRUE(ItemManager::activeBoom);
    EXPECT_EQ(Stored("NumBoom"), 1);
    TapButton();
    EXPECT_EQ(button.gob2->Require<Text>().GetText(), "x2");
    ItemManager::vip = 7;
    TapButton();
    EXPECT_EQ(Stored("NumBoom"), 2);
    EXPECT_EQ(button.gob2->Require<Text>().GetText(), "Unlimit");
}

TEST_F(WorldButtonTest, ItemPanelGivesBoostersBackUnlessABattleStarted) {
    SceneObject& root = SceneObject::Create("panel");
    // Inactive until every reference below is set, because activation is what the loop at the end
    // exercises.
    root.SetActive(false);
    auto& panel = root.Add<DialogItemManager>();
    const auto addFrame = [&]() -> SceneObject& {
        return AddTwoLooks(root.AddChild("frame")).Object();
    };
    for (auto* icon : {&panel.life, &panel.powerUp, &panel.superPower, &panel.boom, &panel.shied}) {
        *icon = addFrame().AddChild("icon").Add<SpriteRenderer>();
        (*icon)->Object().AddChild("count").Add<Text>();
    }
    panel.spaceShip = AddTwoLooks(addFrame().AddChild("ship"));
    for (const bool started : {false, true}) {
        Run("set NumBoom 2");
        ItemManager::numBoom = 2;
        root.SetActive(true);
        ItemManager::activeBoom = true;
        // With check false, closing the panel returns the chosen booster, 2 + 1 = 3, and drops the
        // choice. With check true the stock stays at 2 and the choice survives for the battle.
        DialogItemManager::check = started;
        root.SetActive(false);
        EXPECT_EQ(Stored("NumBoom"), started ? 2 : 3);
        EXPECT_EQ(ItemManager::activeBoom, started);
    }
}

}  // namespace
