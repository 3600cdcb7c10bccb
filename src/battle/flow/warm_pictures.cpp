/*
 * Collects the sprites under an object in two passes, one for plain decoding and one for the
 * flashes, and hands each batch to the display in a single call.
 */
#include "battle/flow/warm_pictures.h"

#include <vector>

#include "enemies/effects/hit_flash.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"

void WarmPictures(const SceneObject& root) {
    std::vector<Sprite> sprites;
    for (const SpriteRenderer* picture :
         root.GetAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        sprites.push_back(picture->sprite);
    }
    Display::Warm(sprites);
    std::vector<Sprite> flashed;
    for (const HitFlash* flash : root.GetAllInChildren<HitFlash>(Search::IncludeInactive)) {
        for (const Ref<SpriteRenderer>& picture : flash->sprites) {
            // A flash's list may hold empty references.
            if (picture) {
                flashed.push_back(picture->sprite);
            }
        }
    }
    Display::WarmFlashes(flashed);
}
