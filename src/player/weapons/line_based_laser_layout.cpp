/*
 * Assembles a beam under its parent from a line, an arc, two flares, hit sparks and four sparkle
 * effects. Build fills in the references that the component's other methods use, some of them
 * without a check, and leaves the tip flare, sparks and sparkles at rest until a hit or a level
 * calls for them.
 */
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "kit/effects.h"
#include "kit/layers.h"
#include "player/weapons/line_based_laser.h"

namespace Lasko {
namespace {

constexpr std::array<std::string_view, 4> SPARKLES{"ship_beam_motes", "ship_beam_streaks",
                                                   "ship_beam_rings", "ship_beam_stars"};

LineRenderer& AddLine(SceneObject& object, std::string_view sprite, float width) {
    LineRenderer& line = object.Add<LineRenderer>();
    // The points are given in the beam's own axes, so the line moves and turns with its object.
    line.worldSpace = false;
    line.sprite = sprite;
    line.SetWidth(width);
    return line;
}

/// Hides the square end of the line.
SceneObject& AddFlare(SceneObject& beam, std::string_view name, Color glow) {
    SceneObject& flare = beam.AddChild(name);
    // A wide tinted glow and a small white core; for a beam of width 0.3 they come out 0.51 and
    // 0.285 across.
    for (const auto& [size, color] : {std::pair{1.7f, glow}, std::pair{0.95f, Color::WHITE}}) {
        SpriteRenderer& light = flare.Add<SpriteRenderer>("fx/glow");
        light.size = Vector2(size);
        light.color = color;
        light.additive = true;
    }
    return flare;
}

}  // namespace

LineBasedLaser& LineBasedLaser::Build(SceneObject& parent, std::string_view name, Vector2 position,
                                      float angle, std::string_view sprite, Color glow) {
    SceneObject& beam = parent.AddChild(name, position);
    // The beam runs along its right direction, so a quarter turn makes angle 0 point up.
    beam.SetLocalAngle(angle + 90);
    beam.drawOrder = DrawLayer::PLAYER_SHOTS;
    LineBasedLaser& laser = beam.Add<LineBasedLaser>();
    laser.laserLineRenderer = AddLine(beam, sprite, 0.3f);
    laser.laserLineRendererArc = AddLine(beam.AddChild("arc"), sprite, 0.14f);
    laser.laserLineRendererArc->additive = true;
    // Twice the default 13 points, so that resizing the arc in each frame needn't allocate.
    laser.laserLineRendererArc->points.reserve(2 * startLaserSegmentLength);
    laser.rootFlare = AddFlare(beam, "rootFlare", glow);
    laser.tipFlare = AddFlare(beam, "tipFlare", glow);
    laser.tipFlare->SetActive(false);

    ParticleEmitter& sparks = Effects::Add(beam, "ship_beam_hit");
    sparks.Object().drawOrder = DrawLayer::EFFECTS;
    for (ParticleEmitter* layer : sparks.Object().GetAllInChildren<ParticleEmitter>()) {
        // SetLength starts and stops the sparks, so no layer may start by itself.
        layer->playOnEnable = false;
        layer->color = Lerp(glow, Color::WHITE, 0.4f);
    }
    laser.hitSparkParticleSystem = sparks;

    for (std::size_t i = 0; i < SPARKLES.size(); ++i) {
        ParticleEmitter& sparkle = Effects::Add(beam, SPARKLES[i]);
        sparkle.color = Lerp(glow, Color::WHITE, 0.3f);
        laser.sparkles[i] = sparkle.Object();
    }
    // Level 0 is below both thresholds, so this hides all four. It goes through every entry and
    // must follow the loop that fills them.
    laser.ActiveSubList(0);
    return laser;
}

}  // namespace Lasko
