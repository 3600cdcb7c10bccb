/*
 * Fires the guns of all ten ships and inspects the bullets found in the scene. A table gives
 * count, spread and total damage for each ship at three levels, and single tests cover damage
 * bonuses, the beam, seekers, the bursting shell and the reuse of bullets. Launch freezes the gun,
 * so shots come from explicit Fire calls. Destroyed bullets are handed out again by Spawn, which
 * is why some tests compare addresses to be sure they hold the same object.
 */
#include <gmock/gmock.h>

#include "core/pools/pool_utils.h"
#include "enemies/stones/stone.h"
#include "engine/math/numbers.h"
#include "engine/physics/body.h"
#include "engine/render/particle_emitter.h"
#include "player/bullets/bullet_effects.h"
#include "player/ship_test.h"

namespace {

// Not a level to launch at: the test launches at 12 and then calls SuperPower.
constexpr int SUPER = 13;

struct Volley {
    int ship;
    int level;
    // Ship 5 has none at level 0, since its main gun is a beam.
    std::size_t bullets;
    /// For ships 7 and 9, whose angles are drawn at random, an upper bound.
    float widestAngle;
    // Summed over the volley: ship 1 at level 12 fires 13 bullets for 13 in all, and its super
    // volley 11 for 22.
    float totalDamage;
};

// clang-format off
constexpr Volley VOLLEYS[] = {
    {1, 0, 1, 0, 1},        {1, 12, 13, 11.5f, 13},   {1, SUPER, 11, 12.5f, 22},
    {2, 0, 1, 0, 1.2f},     {2, 12, 13, 15, 18.876f}, {2, SUPER, 15, 20, 31.044f},
    {3, 0, 1, 0, 1.15f},    {3, 12, 7, 0, 9.8f},      {3, SUPER, 7, 0, 12.65f},
    {4, 0, 1, 0, 1},        {4, 12, 9, 45, 13},       {4, SUPER, 11, 60, 21},
    {5, 0, 0, 0, 0},        {5, 12, 6, 10, 24},       {5, SUPER, 6, 10, 24},
    {6, 0, 3, 0, 2.2f},     {6, 12, 3, 0, 17.6f},     {6, SUPER, 3, 0, 22},
    {7, 0, 3, 4, 3.6f},     {7, 12, 9, 8, 37},        {7, SUPER, 11, 8, 43},
    {8, 0, 3, 0, 3.9f},     {8, 12, 8, 0, 48},        {8, SUPER, 9, 0, 59},
    {9, 0, 10, 45, 18.55f}, {9, 12, 16, 45, 68.66f},  {9, SUPER, 18, 45, 86.03f},
    {10, 0, 1, 0, 5.5f},    {10, 12, 1, 0, 71.5f},    {10, SUPER, 1, 0, 110},
};
// clang-format on

class VolleyTest : public ShipTest, public testing::WithParamInterface<Volley> {};

TEST_P(VolleyTest, HasItsCountSpreadAndDamage) {
    const Volley& expected = GetParam();
    Launch(expected.ship, std::min(expected.level, 12));
    // Ship 7's side guns are ready at once; the others' secondary guns need time.
    Wait(expected.ship == 7 ? 0 : 5.1);
    if (expected.level == SUPER) {
        player->SuperPower();
    }
    controller->Fire(controller->super);
    Step(7);

    float widest = 0;
    float damage = 0;
    for (const BulletController* bullet : Bullets()) {
        // DeltaAngle gives the shortest signed turn, so a bullet at 350 degrees counts as 10 off
        // centre.
        widest = std::max(widest, std::abs(DeltaAngle(0, bullet->Object().Angle())));
        damage += bullet->dmg;
    }
    EXPECT_EQ(Bullets().size(), expected.bullets);
    EXPECT_NEAR(damage, expected.totalDamage, 0.001);
    EXPECT_LE(widest, expected.widestAngle + 0.001);
    // With fixed angles the widest must also reach the table's value, not merely stay under it.
    if (expected.ship != 7 && expected.ship != 9) {
        EXPECT_NEAR(widest, expected.widestAngle, 0.001);
    }
}

INSTANTIATE_TEST_SUITE_P(Ships, VolleyTest, testing::ValuesIn(VOLLEYS), [](const auto& each) {
    return fmt::format("Ship{}Level{}", each.param.ship, each.param.level);
});

using WeaponsTest = ShipTest;

TEST_F(WeaponsTest, UpgradesSkinAndCardAddUpAndAMissingSkinIsPlain) {
    Hangar::POWER[1].Set(10);
    Cards::DAMAGE.Set(4);
    ItemManager::SetWornSkin(1, 2);
    Launch(1);
    controller->Fire(false);
    EXPECT_THAT(Run("objects bull"), testing::HasSubstr("damage=2.88"));
    // Skin 7 adds nothing, and the 0.6 that skin 2 gave is gone. The same ship fires both shots,
    // so the skin is looked up at firing and needs no new launch.
    ItemManager::SetWornSkin(1, 7);
    controller->Fire(false);
    EXPECT_THAT(Run("objects bull"), testing::HasSubstr("damage=2.28"));
}

TEST_F(WeaponsTest, Ship5sBeamBurnsOnlyTheFirstBodyAndPassesEnemyFire) {
    Launch(5);
    const auto addStone = [](float y) -> Stone& {
        Stone& stone = *PoolUtils::Spawn<Stone>("Rock", {0, y});
        stone.SetInfo(1, 100, 0, false, 0, 0);
        // Placed again after SetInfo, so the stone stands in the beam's line whatever that call
        // did to it.
        stone.Object().SetPosition({0, y});
        return stone;
    };
    // Lies between the ship at y -4 and the first stone, where it would stop a beam that enemy
    // fire could block.
    AddHostile({0, -2}, HitLayer::ENEMY_SHOT);
    const Stone& first = addStone(0);
    const Stone& second = addStone(3);
    Step();
    // Both stones were set up alike, so this also serves as the untouched value of the second.
    const float full = first.hp;
    controller->Fire(false);
    EXPECT_NEAR(full - first.hp, 1.815, 0.001);
    EXPECT_EQ(second.hp, full);
}

TEST_F(WeaponsTest, APooledBulletBringsNothingFromItsLastWeapon) {
    Launch(9);
    controller->Fire(false);
    const std::vector<BulletController*> used = Bullets();
    // Only two, against ten in the table, because the secondary guns have had no time to get
    // ready.
    ASSERT_EQ(used.size(), 2u);
    for (BulletController* bullet : used) {
        bullet->Destroy();
    }
    Step();
    EXPECT_EQ(Scenes::FindFirst<FireBallParticle>(), nullptr);

    controller->UpdateLevelBull(0);
    player->ChangePlayer(0);
    controller->DownBull(1);
    controller->Fire(false);
    // Moves the ship away after the shot: bullets still tied to it would leave their lanes at 0.08
    // either side of the centre.
    controller->Move({2, 0});
    Step(10);
    // The very same two objects must be back in use, or the checks for leftovers below would prove
    // nothing.
    ASSERT_THAT(Bullets(), testing::UnorderedElementsAreArray(used));
    for (const BulletController* bullet : used) {
        EXPECT_FALSE(bullet->InvisibleBullet());
        EXPECT_EQ(bullet->dmgPerEnemy + bullet->dmgPercentagePerBoss, 0);
        EXPECT_EQ(bullet->Object().layer, HitLayer::PLAYER_SHOT);
        EXPECT_EQ(bullet->mRigidbody2D->velocity, Vector2(0, 7));
        EXPECT_NEAR(std::abs(bullet->Object().Position().x), 0.08, 0.001);
    }
}

TEST_F(WeaponsTest, OnlyASkillShotWearsTheWakeAndTheBulletsNextLifeHidesIt) {
    Launch(1);
    BulletController& plain = BulletController::Spawn({-1, 0});
    plain.setBull(0, 0, 1, 2);
    EXPECT_EQ(plain.Object().ChildCount(), 0);

    BulletController& skill = BulletController::Spawn({1, 0});
    SceneObject& carried = scene.AddChild("carried");
    // Gives the bullet a child of its own first, which shows that the wake takes index 0 ahead of
    // it.
    skill.Carry(carried);
    skill.setBull(0, 0, 1, 2, nullptr, BulletController::BULLET_SKILL10);
    ASSERT_EQ(skill.Object().ChildCount(), 2);
    const SceneObject& wake = skill.Object().Child(0);
    EXPECT_EQ(wake.name, "fxSkill10");
    EXPECT_TRUE(wake.IsActiveInHierarchy());
    ASSERT_NE(wake.GetInChildren<ParticleEmitter>(), nullptr);
    EXPECT_TRUE(wake.GetInChildren<ParticleEmitter>()->IsLive());

    skill.Destroy();
    Step();
    BulletController& again = BulletController::Spawn({1, 0});
    ASSERT_EQ(&again, &skill);
    again.setBull(0, 0, 1, 2);
    // The carried object is gone while the wake stays attached but hidden. The next skill shot
    // shows that same wake again, so the count stays at 1.
    ASSERT_EQ(again.Object().ChildCount(), 1);
    EXPECT_FALSE(wake.IsActiveSelf());
    again.setBull(0, 0, 1, 2, nullptr, BulletController::BULLET_SKILL10);
    EXPECT_EQ(again.Object().ChildCount(), 1);
    EXPECT_TRUE(wake.IsActiveInHierarchy());
}

TEST_F(WeaponsTest, SeekersTakeTheNearestBodyAndTurnUpWhenItIsGone) {
    Launch(4, 2);
    AddHostile({-3, 2}, HitLayer::ENEMY);
    // About 3.6 units from the ship at {0, -4}, against 6.7 for the other. It lies some 56 degrees
    // to the right, and right is negative.
    SceneObject& nearest = AddHostile({3, -2}, HitLayer::ENEMY);
    controller->Fire(false);
    Step(6);
    const SceneObject& seeker = Bullets().at(1)->Object();
    EXPECT_LT(DeltaAngle(0, seeker.Angle()), -45);
    nearest.SetActive(false);
    Step();
    // The other hostile is still there, but a seeker that loses its target flies straight up.
    EXPECT_EQ(seeker.Angle(), 0);
}

TEST_F(WeaponsTest, AShellThatHitsNothingBurstsOnceIntoTenFragments) {
    Launch(10);
    controller->Fire(false);
    const Ref<BulletController> shell = Bullets().at(0);
    ASSERT_TRUE(StepUntil([&] { return !shell->IsLive(); }, 1));
    // A second Destroy on the spent shell must not burst it again, which would leave more than ten
    // fragments.
    shell->Destroy();
    EXPECT_EQ(Bullets().size(), 10u);
}

}  // namespace
