/*
 * Draws particles without storing any. An emission is kept as a puff: a place, a time, a seed and
 * a count. Every draw replays the seed to get the same births again and works out from the puff's
 * age where each particle is by now. Animating therefore only advances the clock, adds puffs as
 * the look's rate and bursts ask, and drops old ones.
 */
#include "engine/render/particle_emitter.h"

#include <algorithm>

#include "engine/math/numbers.h"
#include "engine/math/random.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_data.h"
#include "engine/scene/time.h"

namespace {

/// A particle as it was born, in its emitter's space.
struct Birth {
    Vector2 position;
    Vector2 velocity;
    float life;
    float size;
    float angle;
    float spin;
};

// Shared by all emitters, so that puffs emitted together still differ.
RandomSource seeds;

float Pick(RandomSource& random, FloatRange range) {
    return random.Float(range.min, range.max);
}

// The order of these picks is part of the result: each draw must repeat it exactly for a particle
// to keep its path. Braced lists are evaluated from left to right, so the picks inside them are in
// order too.
Birth DrawBirth(const ParticleLook& look, RandomSource& random) {
    const Vector2 heading = Heading(look.direction + random.Float(-0.5f, 0.5f) * look.spread);
    const float speed = Pick(random, look.speed);
    // With a negative speed, particles start on the rim along their heading and move inwards. A
    // radius of 2 and a speed of -4 reach the middle in half a second, without drag.
    const Vector2 inCircle = speed < 0 ? heading : random.InsideUnitCircle();
    const Vector2 inBox{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
    return {inCircle * look.radius + inBox * look.box,
            heading * speed,
            Pick(random, look.life),
            Pick(random, look.size),
            Pick(random, look.angle),
            Pick(random, look.spin)};
}

Color ColorAt(const ParticleLook& look, float progress) {
    Color color = Lerp(look.startColor, look.endColor, progress);
    // With no fade-in this is never true, so nothing is divided by zero.
    if (progress < look.fadeIn) {
        color.a *= progress / look.fadeIn;
    }
    return color;
}

Corners CornersAt(const ParticleLook& look, const Birth& birth, float age, const Affine& toView) {
    const float scale = Magnification(toView);
    // Closed formulas for motion under drag, so any age can be drawn without stepping through the
    // ones before. `coasted` is the time that would cover the same way at the birth speed, and
    // `fallen` is what gravity is multiplied by to give its displacement. At age 1 a drag of 2
    // gives about 0.43 and 0.28, against 1 and 0.5 without drag.
    const float speedLeft = std::exp(-look.drag * age);
    const float coasted = look.drag > 0 ? (1 - speedLeft) / look.drag : age;
    const float fallen = look.drag > 0 ? (age - coasted) / look.drag : age * age / 2;
    // Scaled but not turned, so gravity keeps its direction in the view however the emitter is
    // rotated.
    const Vector2 gravity = look.gravity * scale;
    const Vector2 centre =
        toView.Point(birth.position + birth.velocity * coasted) + gravity * fallen;

    const float width = birth.size * scale * Lerp(1, look.endScale, age / birth.life);
    const Vector2 natural = look.sprite ? look.sprite.Size() : Vector2(1);
    Vector2 size(width, width * natural.y / natural.x);
    Vector2 up = toView.Direction(Heading(birth.angle + birth.spin * age));
    const Vector2 velocity = toView.Direction(birth.velocity * speedLeft) + gravity * coasted;
    // A stretched particle points along its motion, which overrides its angle and spin. One
    // standing still has no such direction and keeps them.
    if (look.stretch > 0 && velocity != Vector2()) {
        up = velocity;
        size.y += Length(velocity) * look.stretch;
    }
    // `size` already carries the view's scale, so the axes must have length 1.
    up = Normalized(up);
    return CornersOf(AroundPivot(size, look.sprite.Pivot()), {{up.y, -up.x}, up, centre});
}

// Goes down through the children, leaving out an inactive child with everything below it. The
// object it starts from is not tested.
template <class Visit>
void ForEachEmitter(SceneObject& object, const Visit& visit) {
    for (const auto& component : object.Components()) {
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(component.get())) {
            visit(*emitter);
        }
    }
    for (SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) {
            ForEachEmitter(*child, visit);
        }
    }
}

}  // namespace

ParticleEmitter::ParticleEmitter(std::shared_ptr<const ParticleLook> sharedLook)
    : look(std::move(sharedLook)) {}

ParticleEmitter::ParticleEmitter(ParticleLook ownLook)
    : look(std::make_shared<const ParticleLook>(std::move(ownLook))) {}

void ParticleEmitter::SetLook(std::shared_ptr<const ParticleLook> sharedLook) {
    look = std::move(sharedLook);
    // A puff is only a seed, and under another look it would replay as different particles in
    // mid-flight.
    puffs.clear();
}

void ParticleEmitter::Play() {
    ForEachEmitter(Object(), [](ParticleEmitter& each) { each.StartPass(); });
}

// Particles already out live on to their end; `Clear` is what removes them.
void ParticleEmitter::Stop() {
    ForEachEmitter(Object(), [](ParticleEmitter& each) { each.playing = false; });
}

void ParticleEmitter::Clear() {
    ForEachEmitter(Object(), [](ParticleEmitter& each) { each.puffs.clear(); });
}

void ParticleEmitter::Emit(int count) {
    if (count > 0) {
        // The place is recorded now, so that particles can stay behind when the emitter moves on.
        puffs.push_back({Object().WorldTransform(), clock, seeds.Next(), count});
    }
}

void ParticleEmitter::StartPass() {
    playing = true;
    passTime = 0;
    owed = 0;
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) {
        StartPass();
    }
}

void ParticleEmitter::OnDisable() {
    playing = false;
    puffs.clear();
}

void ParticleEmitter::OnAnimate() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    if (seconds <= 0 || !IsAlive()) {
        return;
    }
    if (playing) {
        Advance(seconds);
    }
    clock += seconds;
    // True while the longest-lived particle could still be out. Puffs are added in clock order, so
    // the expired ones are all at the front.
    const auto isOut = [&](const Puff& puff) { return clock - puff.time < look->life.max; };
    puffs.erase(puffs.begin(), std::ranges::find_if(puffs, isOut));
}

void ParticleEmitter::Advance(float seconds) {
    const float from = passTime;
    passTime += seconds;
    const bool passEnds = passTime >= look->duration;
    for (const ParticleBurst& burst : look->bursts) {
        // The start counts and the end does not, so a burst on the border between two frames goes
        // off once. The frame that ends the pass also takes the bursts set at or after its end.
        if (burst.time >= from && (burst.time < passTime || passEnds)) {
            Emit(burst.count);
        }
    }
    // Fractions of a particle carry over: a rate of 10 at 0.016 seconds a frame owes 1.12 after
    // seven frames, emits one and keeps 0.12. The remainder also survives a loop.
    owed += look->rate * seconds;
    const int due = FloorToInt(owed);
    owed -= due;
    Emit(due);
    if (passEnds) {
        passTime = 0;
        playing = look->loops;
    }
}

void ParticleEmitter::Draw(Painter& painter, const DrawState& state) {
    const Patch patch = look->sprite ? look->sprite.Data()->Whole() : Painter::Solid();
    const Affine units = Scaling(state.inCanvas ? CANVAS_UNITS_PER_WORLD_UNIT : 1);
    for (const Puff& puff : puffs) {
        // In local space the particles follow the emitter as it is now.
        const Affine& place = look->localSpace ? Object().WorldTransform() : puff.place;
        const Affine toView = state.worldToView * place * units;
        const auto age = static_cast<float>(clock - puff.time);
        RandomSource random(puff.seed);
        for (int i = 0; i < puff.count; ++i) {
            // Drawn even for a particle that is already gone, since those after it depend on how
            // far the random sequence has run.
            const Birth birth = DrawBirth(*look, random);
            if (age < birth.life) {
                const Color tint = state.tint * ColorAt(*look, age / birth.life);
                painter.Quad(patch, CornersAt(*look, birth, age, toView),
                             Ink(tint, additive || look->additive));
            }
        }
    }
}
