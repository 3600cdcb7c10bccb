/*
 * Hangs ready-made fittings on the objects of a boss: glows, engine flames, beams, gauges, sounds
 * and the pieces of its death. The building helpers add children under the object or rig they are
 * given and return a reference, so the caller can switch the piece on, wire it to a component or
 * tune it further. Pieces meant for one moment, such as a charge, a beam or a shard, start
 * inactive and carry their effects below them, so one switch shows the whole piece. AddWreck reads
 * the finished list of parts and so has to run after the parts have been read and hung.
 */
#include "enemies/bosses/loading/boss_layout.h"

#include <algorithm>

#include "core/fitting/screen_fitting.h"
#include "enemies/bosses/boss_wreck.h"
#include "enemies/bosses/loading/boss_build.h"
#include "enemies/bosses/part_motion.h"
#include "enemies/effects/placement.h"
#include "enemies/effects/zel_progress_bar.h"
#include "enemies/enemies_builders.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "kit/effects.h"
#include "kit/layers.h"
#include "kit/readouts.h"

namespace {

constexpr Color HEALTH = Color::Hex(0xff5a62);
constexpr Vector2 BAR_SIZE{400, 22};
constexpr Vector2 MODULE_BAR_SIZE{70, 14};
constexpr float BAR_FROM_TOP = 106;

SpriteRenderer& AddGlow(SceneObject& parent, Sprite sprite, float size, Color color) {
    auto& glow = parent.AddChild("glow").Add<SpriteRenderer>(std::move(sprite));
    glow.size = {size, size};
    glow.color = color;
    glow.additive = true;
    return glow;
}

// Sets the picture's centre half its length below the strip, so the strip's own origin is the near
// end of the beam. A size of {1, 10} puts "middle" at y = -5 and the picture spans 0 to -10;
// turning the strip then swings it about the muzzle.
SceneObject& AddStrip(SceneObject& parent, std::string_view name, Sprite sprite, Vector2 size) {
    SceneObject& strip = parent.AddInactiveChild(name);
    strip.drawOrder = DrawLayer::ENEMY_SHOTS;
    SceneObject& picture = strip.AddChild("middle", {0, -size.y / 2}).AddChild("picture");
    picture.Add<SpriteRenderer>(std::move(sprite)).size = size;
    // The motion sits on the picture, a child of its own, so it leaves the offset held by "middle"
    // alone.
    picture.Add<BossIdleMotion>().flap = {0.12f, 0.11f};
    return strip;
}

}  // namespace

void BossLayout::AddLight(SceneObject& part, Vector2 position, float size, Color color, int order) {
    SpriteRenderer& glow =
        AddGlow(part.AddChild("light", position), "fx/glow", size, color.WithAlpha(0.6f));
    glow.orderOffset = order;
    glow.Object().Add<BossIdleMotion>().pulse = {0.22f, 1.3f};
}

void BossLayout::AddEngine(SceneObject& part, Vector2 position, float size) {
    SceneObject& nozzle = part.AddChild("engine", position);
    nozzle.SetLocalAngle(180);
    nozzle.SetLocalScale(size);
    auto& flame = nozzle.AddChild("flame").Add<SpriteRenderer>("fx/engine_flame_white");
    flame.color = Color::Hex(0xffa050);
    flame.additive = true;
    // Part pictures take orders from 0 upwards, so -1 sorts the flame below them all.
    flame.orderOffset = -1;
    flame.Object().Add<BossIdleMotion>().pulse = {0.12f, 0.09f};
}

SceneObject& BossLayout::AddCharge(SceneObject& muzzle, Color color) {
    SceneObject& charge = muzzle.AddInactiveChild("charge");
    charge.drawOrder = DrawLayer::EFFECTS;
    AddGlow(charge, "fx/glow", 1.2f, color).Object().Add<BossIdleMotion>().pulse = {0.25f, 0.16f};
    Effects::Add(charge, "boss_charge");
    return charge;
}

// The widths grow from the one given: for 0.5 the warning is 0.5 wide, the ray 0.8 and the three
// glows 2.25, 1.3 and 2.5. The three objects are siblings, so each can be switched without the
// others.
BossLayout::Beam BossLayout::AddBeam(SceneObject& parent, float length, float width) {
    SceneObject& warning = AddStrip(parent, "warning", "shots/enemy_beam_warning", {width, length});
    // The picture's soft edges are harmless.
    SceneObject& ray = AddStrip(parent, "ray", "shots/enemy_beam", {width * 1.6f, length});
    SceneObject& glare = parent.AddInactiveChild("glare");
    glare.drawOrder = DrawOrder{DrawLayer::ENEMY_SHOTS.layer, 1};
    AddGlow(glare, "fx/glow", width * 4.5f, Color::Hex(0xff6080));
    AddGlow(glare, "fx/glow", width * 2.6f, Color::WHITE);
    AddGlow(glare, "fx/flare", width * 5, Color::WHITE).Object().Add<ZelSpin>(240);
    return {warning, ray, glare};
}

// The clip's name also becomes the name of the child that holds the source.
AudioSource& BossLayout::AddSound(SceneObject& parent, std::string_view clip, bool playOnEnable) {
    auto& source = parent.AddChild(clip).Add<AudioSource>();
    source.clip = clip;
    source.playOnEnable = playOnEnable;
    return source;
}

void BossLayout::MakeHazard(SceneObject& object) {
    object.tag = Tag::HOSTILE;
    object.layer = HitLayer::TRAP;
}

ZelProgressBar& BossLayout::AddModuleBar(SceneObject& module, float offsetY) {
    SceneObject& upright = module.AddChild("gauge");
    upright.Add<ZelKeepRotation>();
    // A mirrored part has a negative x scale, which would flip the gauge as well; a second -1
    // cancels it. The scale is read once, here, so the module must already hang in its final
    // place.
    upright.SetLocalScale({module.WorldScale().x < 0 ? -1 : 1, 1});
    SceneObject& place = upright.AddChild("place", {0, offsetY});
    SceneObject& canvas = Canvas::CreateInWorld(place, "canvas", MODULE_BAR_SIZE);
    canvas.drawOrder = DrawLayer::EFFECTS;
    Image& fill = Kit::AddBar(canvas, "bar", Spot::Fill(), Theme::GOOD);
    // The component goes on the bar that holds the fill image, not on the fill itself.
    auto& bar = fill.Object().Parent()->Add<ZelProgressBar>();
    bar.imgFill = fill;
    return bar;
}

SceneObject& BossLayout::AddHealthBar(SceneObject& container) {
    SceneObject& canvas = Canvas::Create(container, "bossHealth");
    canvas.drawOrder = DrawOrder{DrawLayer::INTERFACE.layer - 1};
    const Spot spot = Spot::Top(0, -BAR_FROM_TOP, BAR_SIZE.x, BAR_SIZE.y);
    Image& fill = Kit::AddBar(canvas, "bar", spot, HEALTH);
    // With the pivot at the left end, scaling the fill to 0.25 on x leaves the left quarter of the
    // bar; a centred pivot would shrink it from both ends.
    Widget::Of(fill.Object()).SetPivot({0, 0.5f});
    canvas.Add<SetUIForIphoneX>().rectTrans = {Widget::Of(*fill.Object().Parent())};
    return fill.Object();
}

SceneObject& BossLayout::AddPhaseBurst(SceneObject& rig) {
    SceneObject& burst = rig.AddInactiveChild("phaseBurst");
    burst.drawOrder = DrawLayer::EFFECTS;
    Effects::Add(burst, "boss_rage");
    // Playing on enable ties the sound to the switch that shows the burst.
    AddSound(burst, "BossBurst", true);
    return burst;
}

SceneObject& BossLayout::AddWreck(BossBuild& boss) {
    SceneObject& object = Effects::Add(boss.root, "boss_dying").Object();
    // The effect's own object becomes the wreck, so it is switched off here and not made inactive
    // like the other pieces.
    object.SetActive(false);
    object.drawOrder = DrawLayer::EFFECTS;
    auto& wreck = object.Add<BossWreck>();
    for (const BossPart& part : boss.parts) {
        wreck.pictures.emplace_back(part.picture);
    }
    // The centre is the pose of the first part without a parent. At least one such part must
    // exist, since the search result is used at once.
    wreck.centre = std::ranges::find(boss.parts, nullptr, &BossPart::parent)->pose;
    wreck.sound = AddSound(object, "BossBurst");
    wreck.finale = object.AddInactiveChild("finale");
    Effects::Add(*wreck.finale, "explosion_large");
    Effects::Add(*wreck.finale, "boss_finale");
    return object;
}

// The number picks the picture by remainder, so a run of shards cycles through the three: 0, 1, 2,
// then 3 gives the first again. It must not be negative, or the index would be too.
SceneObject& BossLayout::AddShard(BossBuild& boss, int number) {
    constexpr const char* SHARDS[] = {"fx/debris1", "fx/debris2", "fx/debris3"};
    SceneObject& shard = boss.rig.AddInactiveChild("shard");
    shard.drawOrder = DrawLayer::EFFECTS;
    shard.SetLocalScale(1.6f);
    shard.Add<SpriteRenderer>(SHARDS[number % std::ssize(SHARDS)]).color = boss.light;
    shard.Add<Body>();
    return shard;
}

void BuildBossBurning(SceneObject& root) {
    root.drawOrder = DrawLayer::EFFECTS;
    Effects::Add(root, "boss_burning");
}
