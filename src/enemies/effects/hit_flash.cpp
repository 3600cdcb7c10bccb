#include "enemies/effects/hit_flash.h"

#include "engine/render/sprite_renderer.h"

namespace {

/// The share of the strength in each frame of a flash. The clear frames keep two flashes apart.
constexpr float FRAMES[] = {1, 1, 0.7f, 0.4f, 0.15f, 0, 0, 0};

}  // namespace

void HitFlash::Flash() {
    if (!fading.IsRunning()) {
        fading = Start(Fade());
    }
}

void HitFlash::OnDisable() {
    Cover(0);
}

Sequence HitFlash::Fade() {
    for (const float share : FRAMES) {
        Cover(share);
        co_await NextFrame();
    }
}

void HitFlash::Cover(float share) {
    for (const Ref<SpriteRenderer>& sprite : sprites) {
        if (sprite) {
            sprite->flash = strength * share;
        }
    }
}
