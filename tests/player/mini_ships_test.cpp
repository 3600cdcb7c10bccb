/*
 * Sends mini ships out beside a ship and checks their shots, beams, wings and the slots they
 * occupy. Fly launches the main ship on its first call only, so a second call adds a mini ship to
 * the same battle. From there the tests wait for a known moment and look at the scene, or take the
 * ship away and see what its companions leave behind.
 */
#include "enemies/effects/thunder_effect.h"
#include "player/mini_ships/drone_wings.h"
#include "player/mini_ships/mini_ship_controller.h"
#include "player/ship_test.h"

namespace {

class MiniShipTest : public ShipTest {
protected:
    /// As the pickup does it.
    MiniShipController& Fly(int type, int power, int slot = 1) {
        if (!player) {
            Launch(1);
            GameManager::state = GameManager::State::Playing;
        }
        // The power is stored before the object is switched on, so it is already there when the
        // mini ship wakes.
        Hangar::MINI_SHIP_POWER[type].Set(power);
        // Types count from 1 and this array from 0, while the power above is indexed by the type
        // itself.
        SceneObject& object = *player->miniShip[type - 1];
        object.SetActive(true);
        auto& mini = object.Require<MiniShipController>();
        // Slot 1 is the left one, any other value the right. The battle keeps the type in it, and
        // 0 means free.
        mini.posOrder = slot;
        (slot == 1 ? battle.miniLeft : battle.miniRight) = type;
        return mini;
    }
};

struct Volley {
    int type;
    int power;
    /// When the first volley is all out, and still on the screen.
    double seconds;
    int shots;
    // Of the last shot alone, not of the whole volley.
    float damage;
};

// Types 4 and 5 are absent because they use beams, which have their own test below. Type 1 gives
// the same at power 10 and 99, so its growth has stopped by then.
constexpr Volley VOLLEYS[] = {
    {1, 0, 0.9, 1, 2},     {1, 10, 0.6, 5, 5},   {1, 99, 0.6, 5, 5},     {2, 2, 1.3, 2, 2},
    {2, 9, 1, 6, 7.5f},    {3, 0, 2.7, 1, 5},    {3, 10, 2.5, 5, 25},    {6, 0, 2.3, 3, 2.76f},
    {6, 5, 2.35, 5, 9.6f}, {7, 3, 2.1, 3, 9.9f}, {7, 10, 1.6, 5, 17.6f},
};

class MiniVolleyTest : public MiniShipTest, public testing::WithParamInterface<Volley> {};

TEST_P(MiniVolleyTest, HasItsCountAndDamage) {
    const Volley& volley = GetParam();
    Fly(volley.type, volley.power);
    Wait(volley.seconds);
    auto shots = Bullets();
    std::erase_if(shots, [](const BulletController* shot) {
        return shot->GetTypeBullet() == BulletController::BULLET_MINISHIP6;
    });
    // Has to stop the test on a mismatch: `back()` on an empty list is undefined.
    ASSERT_EQ(std::ssize(shots), volley.shots);
    EXPECT_FLOAT_EQ(shots.back()->dmg, volley.damage);
}

// Test names must be unique, so no two rows may share both type and power.
INSTANTIATE_TEST_SUITE_P(MiniShips, MiniVolleyTest, testing::ValuesIn(VOLLEYS),
                         [](const auto& each) {
                             return "Type" + std::to_string(each.param.type) + "Power" +
                                    std::to_string(each.param.power);
                         });

TEST_F(MiniShipTest, OneReplacedMidBeamComesBackWithoutIt) {
    const MiniShipController& laser = Fly(4, 0);
    const MiniShipController& thunder = Fly(5, 0, 2);
    AddHostile({0, 3}, HitLayer::ENEMY);
    Wait(2.15);
    const SceneObject* beams[] = {laser.laserObj.Get(), &thunder.thunders[0].bolt->Object()};
    for (const SceneObject* beam : beams) {
        ASSERT_TRUE(beam->IsActiveInHierarchy());
        // Switching the parent off and on stands for the replacement. With the parent active
        // again, the beam can only be inactive through its own flag.
        beam->Parent()->SetActive(false);
        beam->Parent()->SetActive(true);
        EXPECT_FALSE(beam->IsActiveInHierarchy());
    }
}

TEST_F(MiniShipTest, TheyCrossOverAtAnEdgeAndFreeTheirSlotsWhenTimeOrTheShipIsGone) {
    const MiniShipController& left = Fly(1, 0);
    // Set after the left one has set out and before the right one does, so only the right one
    // outlasts the 14 seconds.
    Cards::DRONE_TIME.Set(3);
    const MiniShipController& right = Fly(2, 0, 2);
    // Any value but 0 would do; it makes the reset at the end visible.
    battle.replaceTurn = 1;
    player->Object().SetPosition({3, -4});
    Wait(13.9);
    EXPECT_LT(right.Object().Position().x, left.Object().Position().x);
    Wait(0.2);
    EXPECT_EQ(battle.miniLeft, 0);
    EXPECT_EQ(battle.miniRight, 2);
    Hit();
    Step();
    EXPECT_FALSE(right.Object().IsActiveSelf());
    EXPECT_EQ(battle.miniRight, 0);
    EXPECT_EQ(battle.replaceTurn, 0);
}

TEST_F(MiniShipTest, TheWingsSweepToAndFroAndFoldInTime) {
    DroneWings& wings = *Fly(7, 10).droneWings;
    for (int showing = 0; showing < 5; ++showing) {
        wings.SetInfo(10);
        for (const float edge : {2.2f, -2.2f, 2.2f}) {
            float nearest = 99;
            for (int frame = 0; frame < 180; ++frame) {
                Step();
                // Keeps the closest approach, so the exact frame of the turn does not matter.
                nearest = std::min(nearest, std::abs(wings.Object().Position().x - edge));
            }
            EXPECT_LT(nearest, 0.2f) << "showing " << showing;
        }
    }
    EXPECT_TRUE(wings.box->IsLive());
    // Folding has two stages: the box goes dead first, and the object is hidden later.
    Wait(1.2);
    EXPECT_FALSE(wings.box->IsLive());
    Wait(1.2);
    EXPECT_FALSE(wings.Object().IsActiveSelf());
}

}  // namespace
