#include "battle/flow/hostile_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "kit/layers.h"

namespace {

bool IsHostile(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at->tag == Tag::HOSTILE) {
            return true;
        }
    }
    return false;
}

}  // namespace

void HostileSounds::HoldDown() {
    if (!held.empty()) {
        return;
    }
    for (AudioSource* source : Scenes::FindAll<AudioSource>(Search::IncludeInactive)) {
        if (IsHostile(source->Object())) {
            held.emplace_back(source, source->volume);
            source->volume *= HELD_VOLUME;
        }
    }
}

void HostileSounds::Release() {
    for (auto& [source, volume] : held) {
        if (source) {
            source->volume = volume;
        }
    }
    held.clear();
}
