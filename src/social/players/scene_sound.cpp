/*
 * Finds the click object by name on each call, and stays silent when it or its SoundFollow is
 * absent.
 */
#include "social/players/scene_sound.h"

#include "core/sound/sound_follow.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

void PlaySceneClick() {
    if (const SceneObject* click = Scenes::Find("SoundClick")) {
        if (SoundFollow* sound = click->Get<SoundFollow>()) {
            sound->PlaySound();
        }
    }
}
