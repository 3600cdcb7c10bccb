/*
 * Small builders that fit scene objects with tags, pictures, flashes and effects, or put together
 * animation tracks and transitions. Apart from `MakeTarget`, they hand back what they made for the
 * caller to adjust.
 */
#include "enemies/basic/target_parts.h"

#include <algorithm>

#include "enemies/effects/hit_flash.h"
#include "kit/effects.h"
#include "kit/layers.h"

void MakeTarget(SceneObject& object) {
    object.tag = Tag::HOSTILE;
    object.layer = HitLayer::ENEMY;
    object.drawOrder = DrawLayer::ENEMIES;
}

SpriteRenderer& AddPicture(SceneObject& parent, std::string_view name, Sprite sprite,
                           Vector2 position) {
    return parent.AddChild(name, position).Add<SpriteRenderer>(std::move(sprite));
}

HitFlash& AddHitFlash(SceneObject& target, std::initializer_list<Ref<SpriteRenderer>> sprites) {
    auto& flash = target.Add<HitFlash>();
    flash.sprites = sprites;
    return flash;
}

SceneObject& AddHiddenEffect(SceneObject& parent, std::string_view effect, Vector2 position) {
    SceneObject& object = Effects::Add(parent, effect, position).Object();
    object.SetActive(false);
    return object;
}

AnimationTrack EvenKeys(std::string path, Animated property, float seconds,
                        std::initializer_list<float> values) {
    AnimationTrack track{.path = std::move(path), .property = property};
    // The first key is at 0 and the last at `seconds`: five values over 2 seconds lie 0.5 apart.
    // The floor of 1 keeps a single value from dividing by zero; it gets one key at 0.
    const float interval = seconds / std::max(1.0f, static_cast<float>(values.size()) - 1);
    for (const float value : values) {
        // The number of keys so far serves as the index of the one being added.
        track.keys.push_back(
            {.time = interval * static_cast<float>(track.keys.size()), .value = value});
    }
    return track;
}

AnimationTransition When(std::string from, std::string to, std::string parameter, int value) {
    return {.from = std::move(from),
            .to = std::move(to),
            .conditions = {{.parameter = std::move(parameter), .value = value}}};
}
