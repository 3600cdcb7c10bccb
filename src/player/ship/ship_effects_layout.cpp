// The templates of what happens to the ship: its explosion, a pick-up's flash, and the debuffs.
#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "kit/effects.h"
#include "kit/layers.h"
#include "player/player_builders.h"

namespace {

/// So that a shaking camera shows no edge.
constexpr float SCREEN_OVERHANG = 1.04f;

// For effects that play once and clean up after themselves. The lifetime is taken from the
// effect's own length, so a longer effect needs no change here.
void AddPassingEffect(SceneObject& root, std::string_view effect) {
    root.drawOrder = DrawLayer::EFFECTS;
    Effects::Add(root, effect);
    root.DestroyAfter(Effects::Seconds(effect));
}

// Unlike a passing effect, this one neither starts nor removes itself. Its emitters wait to be
// played by whoever holds the object.
void AddDebuff(SceneObject& root, std::string_view effect) {
    root.drawOrder = DrawLayer::EFFECTS;
    Effects::Add(root, effect);
    for (ParticleEmitter* layer : root.GetAllInChildren<ParticleEmitter>()) {
        layer->playOnEnable = false;
    }
}

// Nothing removes a screen effect, so its clip ends invisible.
void AddScreenEffect(SceneObject& root, Sprite sprite) {
    root.drawOrder = DrawLayer::SCREEN_EFFECTS;
    const Rect view = Camera::View();
    // The picture is 4 percent larger than the view, which leaves 2 percent spare on each side
    // when centred.
    root.Add<SpriteRenderer>(std::move(sprite)).size = (view.max - view.min) * SCREEN_OVERHANG;
    // Appears within 0.2 seconds, holds nearly full until 1.4 and is gone at 2.2. The clip's
    // length must reach that last key, or the picture would stop before it is invisible.
    const AnimationTrack fade{"", Animated::Alpha, {{0, 0}, {0.2f, 1}, {1.4f, 0.9f}, {2.2f, 0}}};
    root.Add<Animator>(AnimationGraph{.clips = {{"Effect", 2.2f, false, {fade}, {}}}});
}

}  // namespace

void BuildShipExplosion(SceneObject& root) {
    AddPassingEffect(root, "ship_explosion");
}

void BuildShipTakeBonus(SceneObject& root) {
    AddPassingEffect(root, "ship_take_bonus");
}

void BuildDebuffDisoriented(SceneObject& root) {
    AddDebuff(root, "ship_disoriented");
}

void BuildDebuffJammed(SceneObject& root) {
    AddDebuff(root, "ship_jammed");
}

void BuildScreenBlind(SceneObject& root) {
    AddScreenEffect(root, "fx/screen_blind");
}

void BuildScreenFrozen(SceneObject& root) {
    AddScreenEffect(root, "fx/screen_frozen");
}

void BuildScreenSlowed(SceneObject& root) {
    AddScreenEffect(root, "fx/screen_slowed");
}
