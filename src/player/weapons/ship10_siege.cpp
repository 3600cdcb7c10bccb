// Ship 10: slow shells that burst into seeking fragments, between two beams.
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "player/bullets/bullet_controller.h"
#include "player/ship/player.h"
#include "player/ship/player_controller.h"
#include "player/ship/ship10_controller.h"
#include "player/weapons/targeting.h"
#include "player/weapons/weapon_rules.h"

namespace {

constexpr int SHIP = 10;
constexpr Vector2 NOSE{0, 1};
constexpr int SHELL_SHAPE = 13;
constexpr float SHELL_SPEED = 40;
constexpr int FRAGMENT_SHAPE = 1;
constexpr float FRAGMENT_DAMAGE = 1;
constexpr float FRAGMENT_SPEED = 15;
constexpr float BEAM_LENGTH = 10;
/// Outside super mode the beams deal this share of the table's damage.
constexpr float BEAM_SHARE = 0.6f;

// Shell pictures take five slots from smallestShell, 50 to 54 or 57 to 61, and the fragment's slot
// follows them.
struct Look {
    int smallestShell;
    int fragment;
};
constexpr Look FIRST_LIFE{50, 55};
constexpr Look REBORN{57, 62};

struct Volley {
    /// Half a shell's damage.
    float dmgBullet10;
    // Added to the look's first slot: size 2 in the first life gives 52.
    int shellSize;
    float dmgLaze10;
};

constexpr Weapon::ByLevel<Volley> VOLLEYS{{
    {2.5f, 0, 2.4f},
    {5, 0, 4.8f},
    {7.5f, 0, 7.2f},
    {10, 1, 9.6f},
    {12.5f, 1, 12},
    {15, 2, 14.4f},
    {17.5f, 2, 16.8f},
    {20, 3, 19.2f},
    {22.5f, 3, 21.6f},
    {25, 4, 24},
    {27.5f, 4, 26.4f},
    {30, 4, 28.8f},
    {32.5f, 4, 31.2f},
    {50, 4, 50},
}};

const Look& LookOf(const Player& player) {
    return player.ship10Controller->isRelife ? REBORN : FIRST_LIFE;
}

using BeamHits = std::array<std::optional<CastHit>, 3>;

// All three rays share the direction from start to end; the outer two begin 1 higher and halfWidth
// to the side. An entry is empty where its ray meets nothing.
BeamHits CastBeam(const SceneObject& start, const SceneObject& end, float halfWidth) {
    const Vector2 origin = start.Position();
    const auto ray = [&](Vector2 offset) {
        return Targeting::FirstRayHit({origin + offset}, end.Position() - origin, BEAM_LENGTH);
    };
    return {ray({0, 0}), ray({-halfWidth, 1}), ray({halfWidth, 1})};
}

}  // namespace

void PlayerController::FireBull10(int level) {
    const Volley& volley = VOLLEYS[level];
    // The table holds half the damage, and a tenth is added on top below: row 0 with a wing factor
    // of 1 gives 5, then 5.5.
    const float damage = volley.dmgBullet10 * 2 * WingFactorInSuper();
    BulletController::Spawn(Object().Position() + NOSE)
        .setBull(LookOf(*player).smallestShell + volley.shellSize, SHELL_SHAPE,
                 damage + damage * 10 / 100, SHELL_SPEED, nullptr, BulletController::SHELL);
}

// Fragments are given a flat damage of 1, whatever the level and upgrades.
void PlayerController::FireSubBull10(Vector2 posFire, float rot, SceneObject* dir) {
    BulletController::Spawn(posFire, rot)
        .setBull(LookOf(*player).fragment, FRAGMENT_SHAPE, FRAGMENT_DAMAGE, FRAGMENT_SPEED, dir);
}

// Each of the six rays hurts on its own, so a wide target takes the damage several times.
void PlayerController::FireLazeBull10(bool sp) {
    const Ship10Controller& kit = *player->ship10Controller;
    const float halfWidth = 0.1f + 0.02f * static_cast<float>(levelBull);
    // Both beams are cast in full before any damage is dealt, so a kill by an early ray doesn't
    // open the way for a later one.
    const BeamHits beams[] = {CastBeam(*kit.posStartLeft, *kit.posEndLeft, halfWidth),
                              CastBeam(*kit.posStartRight, *kit.posEndRight, halfWidth)};
    player->SetLevelLaze10(false);
    // Row 3 outside super mode gives 9.6 * 0.6 = 5.76; super mode takes the last row's 50 whole,
    // whatever levelBull is.
    const float base = sp ? VOLLEYS.back().dmgLaze10 : VOLLEYS[levelBull].dmgLaze10 * BEAM_SHARE;
    float damage = Weapon::WithUpgrades(base, SHIP);
    // Changes damage in place, so it has to come after the upgrades and before the first hit.
    BulletController::CalculateCardDamage(damage);
    for (const BeamHits& beam : beams) {
        for (const auto& hit : beam) {
            // An earlier ray may have killed it.
            if (hit && hit->collider->IsLive()) {
                Targeting::CheckHitRaycast(hit, damage * WingFactorInSuper());
            }
        }
    }
}
