#include "battle/flow/warm_pictures.h"

#include <vector>

#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"

void WarmPictures(const SceneObject& root) {
    std::vector<Sprite> sprites;
    for (const SpriteRenderer* picture :
         root.GetAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
        sprites.push_back(picture->sprite);
    }
    Display::Warm(sprites);
}
