/*
 * Replays hit sparks by moving one shared object to each hit, and switches groups of bullets on
 * and off as a whole.
 */
#include "player/bullets/bullet_effects.h"

#include <algorithm>

#include "engine/render/particle_emitter.h"
#include "engine/scene/scene_object.h"

void HitSparks::Show(Vector2 position) {
    if (!current) {
        return;
    }
    current->Object().SetPosition(position);
    for (const Ref<ParticleEmitter>& layer : current->layers) {
        // Each layer needs at least one burst, whose count sets the number of sparks.
        layer->Emit(layer->Look().bursts.front().count);
    }
}

void BulletAutoRelease::OnEnable() {
    for (int i = 0; bull && i < Object().ChildCount(); ++i) {
        Object().Child(i).SetActive(true);
    }
}

void BulletAutoRelease::OnFrame() {
    if (!bull && Object().ChildCount() == 0) {
        Object().Destroy();
    }
    CheckActiveChild();
}

void BulletAutoRelease::CheckActiveChild() {
    // Also true for a group without children.
    if (bull && std::ranges::none_of(Object().Children(), &SceneObject::IsActiveInHierarchy)) {
        Object().SetActive(false);
    }
}
