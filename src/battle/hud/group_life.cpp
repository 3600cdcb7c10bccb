/*
 * Shows the first `life` icons and hides the rest; zero hides all.
 */
#include "battle/hud/group_life.h"

#include "engine/scene/scene_object.h"

void GroupLife::UpdateLife(int life) {
    for (int index = 0; index < std::ssize(lifes); ++index) {
        lifes[index]->SetActive(index < life);
    }
}
