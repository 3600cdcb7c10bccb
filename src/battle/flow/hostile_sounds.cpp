/*
 * Turns hostile sound sources down to a tenth and later puts back the volume each had, while
 * effects on the shared source are scaled as they are played.
 */
#include "battle/flow/hostile_sounds.h"

#include "battle/flow/game_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "kit/layers.h"

namespace {

bool IsHostile(const SceneObject& object) {
    // The tag may sit on a parent, so the whole chain is searched.
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at->tag == Tag::HOSTILE) {
            return true;
        }
    }
    return false;
}

}  // namespace

void HostileSounds::HoldDown() {
    // A second pass would record the lowered volumes as the ones to give back.
    if (holding) {
        return;
    }
    holding = true;
    for (AudioSource* source : Scenes::FindAll<AudioSource>(Search::IncludeInactive)) {
        if (IsHostile(source->Object())) {
            held.emplace_back(source, source->volume);
            source->volume *= HELD_VOLUME;
        }
    }
}

void HostileSounds::Release() {
    for (auto& [source, volume] : held) {
        // The source may be gone by the time of the release.
        if (source) {
            source->volume = volume;
        }
    }
    held.clear();
    holding = false;
}

void HostileSounds::PlaySoundFx(std::string_view clipName) {
    // Without a battle the sound plays at full volume.
    const Ref<GameManager> battle = GameManager::Instance();
    const bool faint = battle && battle->hostileSounds.IsHeld();
    SoundManager::Instance().PlaySoundFx(clipName, faint ? HELD_VOLUME : 1.0f);
}
