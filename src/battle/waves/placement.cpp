/*
 * Lets a holder's children in after a delay, and ends a wave once the references in its quarry are
 * empty.
 */
#include "battle/waves/placement.h"

#include "engine/scene/scene_object.h"

Sequence LateEntry::Enter() {
    co_await Seconds(delay);
    for (int index = 0; index < Object().ChildCount(); ++index) {
        Object().Child(index).SetActive(true);
    }
}

void WaveGoal::OnFrame() {
    std::erase(quarry, Ref<SceneObject>());
    if (quarry.empty()) {
        Object().Destroy();
    }
}
