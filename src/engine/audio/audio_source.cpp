#include "engine/audio/audio_source.h"

#include "engine/scene/scene_object.h"

void AudioSource::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

// Not IsLive: a neighbour's OnEnable may play this source before its own hook has run.
bool AudioSource::CanPlay() const {
    return IsEnabled() && Object().IsActiveInHierarchy();
}
