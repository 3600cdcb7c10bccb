/*
 * Registers one template for each row of a table, so that effects which differ only in look and
 * sound share a single builder. A built object draws on the effects layer, plays its look and
 * carries an `EffectLife` timed from that same look, which removes it at the end. The enemy muzzle
 * flash is built apart and gets no such timer here.
 */
#include "enemies/effects/effect_life.h"
#include "enemies/enemies_builders.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/templates.h"
#include "kit/effects.h"
#include "kit/layers.h"

namespace {

struct EffectTemplate {
    std::string_view name;
    /// In data/effects/.
    std::string_view look;
    // Null for a silent effect, which then gets no audio source at all.
    const char* sound = nullptr;
};

constexpr EffectTemplate EFFECT_TEMPLATES[] = {
    {"Explosion", "explosion_small"},
    {"EffDie", "explosion_medium"},
    {"ExplosionMiniBoss", "explosion_medium", "BossBurst"},
    {"ExplosionBoss", "explosion_large", "BossExplode"},
    {"ExplosionSpecial", "explosion_slime"},
    {"ExStone", "explosion_stone"},
    {"FxEnemyBombDestroy", "bomb_blast"},
    {"EffBossHit", "hit_armour"},
    {"EffHitBull7", "hit_shards"},
    {"EffHitBull8", "hit_charged"},
    {"EffHitBull8Skin1", "hit_frost"},
    {"FxEnemyTele", "teleport"},
    {"FxNotiTele", "teleport_warning"},
};

void BuildEffect(SceneObject& root, const EffectTemplate& effect) {
    root.drawOrder = DrawLayer::EFFECTS;
    Effects::Add(root, effect.look);
    root.Add<EffectLife>(Effects::Seconds(effect.look));
    if (effect.sound) {
        auto& source = root.Add<AudioSource>();
        source.clip = effect.sound;
        source.playOnEnable = true;
    }
}

}  // namespace

void RegisterEnemyEffects() {
    for (const EffectTemplate& effect : EFFECT_TEMPLATES) {
        // The lambda keeps a reference to the row, not a copy. That holds because the table has
        // static storage and outlives the registered builders' use of it.
        Templates::Register(effect.name,
                            [&effect](SceneObject& root) { BuildEffect(root, effect); });
    }
}

void BuildEnemyMuzzleFlash(SceneObject& root) {
    root.drawOrder = DrawLayer::EFFECTS;
    Effects::Add(root, "enemy_muzzle");
}
