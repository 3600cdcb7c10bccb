/*
 * Turns parts of a boss, or the whole of it, into loose pictures. Both components act when
 * switched on: CopyPictures puts the pictures still showing on a new object, and Fling later gives
 * that wreckage a body, chars it and has it destroyed. A breakaway flings its debris at once and
 * in one piece. A wreck first runs Burn, a chain of blasts that heats the hull, and then FlyApart
 * flings each picture by itself.
 */
#include "enemies/bosses/boss_wreck.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/motion/tween.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "kit/effects.h"
#include "kit/layers.h"

namespace {

constexpr float FALL_SECONDS = 1.6f;
constexpr Color CHARRED = Color::Hex(0x503838, 0);
constexpr Color WHITE_HEAT = Color::Hex(0xffe8c0);
constexpr int CHAIN_BLASTS = 14;
constexpr float FIRST_BLAST_GAP_SECONDS = 0.25f;
constexpr float BLAST_QUICKENING = 0.91f;
constexpr float SHUDDER = 0.07f;
constexpr float SINK_PER_BLAST = 0.04f;

void CopyPictures(const std::vector<Ref<SpriteRenderer>>& pictures, SceneObject& into) {
    into.drawOrder = DrawLayer::ENEMIES;
    for (const Ref<SpriteRenderer>& picture : pictures) {
        if (!picture || !picture->Object().IsActiveInHierarchy()) {
            continue;
        }
        SceneObject& copy = into.AddChild("piece");
        copy.SetPosition(picture->Object().Position());
        copy.SetAngle(picture->Object().Angle());
        copy.SetLocalScale(picture->Object().WorldScale());
        copy.Add<SpriteRenderer>(picture->sprite).orderOffset = picture->orderOffset;
    }
}

void Fling(SceneObject& object, Vector2 velocity, float gravityScale) {
    Body& body = object.Add<Body>();
    body.velocity = velocity;
    body.gravityScale = gravityScale;
    body.angularVelocity = Random::Float(-200, 200);
    for (SpriteRenderer* picture : object.GetAllInChildren<SpriteRenderer>()) {
        picture->flash = 0;
        Tween::Tint(*picture, CHARRED, FALL_SECONDS).SetEase(Ease::InQuad);
    }
    Effects::Add(object, "boss_burning").Object().drawOrder = DrawLayer::EFFECTS;
    object.DestroyAfter(FALL_SECONDS);
}

}  // namespace

void BossBreakaway::OnEnable() {
    // The part may already be gone, or may hang on one that is; falling again would show it twice.
    if (!part->IsActiveInHierarchy()) {
        return;
    }
    SceneObject& debris = SceneObject::Create("debris");
    debris.SetPosition(part->Position());
    CopyPictures(pictures, debris);
    // Turning a part changes both factors by the same cosine, so only a mirrored part makes the
    // product negative and flies left.
    const float outwards = part->Up().y * part->Right().x < 0 ? -1 : 1;
    Fling(debris, {outwards * Random::Float(1, 2), 2}, 0.6f);
    part->SetActive(false);
}

void BossWreck::OnEnable() {
    Object().SetPosition(centre->Position());
    SceneObject& hull = Object().AddChild("hull");
    CopyPictures(pictures, hull);
    // Blast picks one of the children, so an empty hull must not burn.
    if (hull.ChildCount() > 0) {
        Start(Burn(hull));
    }
}

Sequence BossWreck::Burn(Ref<SceneObject> hull) {
    float gap = FIRST_BLAST_GAP_SECONDS;
    for (int blast = 0; blast < CHAIN_BLASTS; ++blast) {
        Blast(*hull);
        const float heat = static_cast<float>(blast + 1) / CHAIN_BLASTS;
        for (SpriteRenderer* picture : hull->GetAllInChildren<SpriteRenderer>()) {
            picture->flashColor = WHITE_HEAT;
            // Cubed, so the glow stays faint for long: 0.11 at the seventh blast, then 0.9 at the
            // last.
            picture->flash = heat * heat * heat * 0.9f;
        }
        Object().Translate({0, -SINK_PER_BLAST});
        Tween::Shake(*hull, Vector2(SHUDDER * (1 + heat)), gap, 40);
        co_await Seconds(gap);
        gap *= BLAST_QUICKENING;
    }
    FlyApart(*hull);
}

void BossWreck::Blast(SceneObject& hull) {
    const SceneObject& piece = hull.Child(Random::Int(0, hull.ChildCount()));
    const Rect bounds = piece.Require<SpriteRenderer>().WorldBounds();
    const Vector2 spot = bounds.Centre() + Random::InsideUnitCircle() * bounds.Size() * 0.35f;
    // The explosion hangs on the wreck and not on the hull, whose children must all have a picture
    // for the next Blast and for FlyApart.
    Effects::Add(Object(), "explosion_medium", Object().ToLocal(spot))
        .Object()
        .SetLocalScale(Random::Float(0.55f, 0.9f));
    sound->PlayOneShot("BossBurst");
}

void BossWreck::FlyApart(SceneObject& hull) {
    finale->SetActive(true);
    sound->PlayOneShot("BossExplode");
    for (SceneObject* piece : hull.Children()) {
        const Vector2 centre = piece->Require<SpriteRenderer>().WorldBounds().Centre();
        const Vector2 away = centre - hull.Position() + Random::InsideUnitCircle() * 0.4f;
        Fling(*piece, Normalized(away) * Random::Float(2.5f, 4.5f), 0.25f);
        Tween::Scale(*piece, piece->LocalScale() * 0.5f, FALL_SECONDS);
    }
}
