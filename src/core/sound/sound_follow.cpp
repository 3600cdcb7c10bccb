#include "core/sound/sound_follow.h"

#include <utility>

#include "core/utilities/collection_extensions.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"

void SoundFollow::OnFirstFrame() {
    if (randomMusic && !clips.empty()) {
        Source().clip = ZelExtensionMethods::GetRandomELement(clips);
    }
    if (playOnAwake) {
        PlaySound();
    }
}

void SoundFollow::OnFrame() {
    if (!musicNotSound) {
        return;
    }
    if (Context::musicSetting == 0) {
        PlayMusic();
    } else {
        PauseMusic();
    }
}

void SoundFollow::PlaySound() {
    if (Context::soundSetting == 0) {
        Source().Play();
    }
}

void SoundFollow::StopSound() {
    Source().Stop();
}

void SoundFollow::PlayMusic() {
    if (std::exchange(lastTold, Told::Play) != Told::Play) {
        Source().Play();
    }
}

void SoundFollow::PauseMusic() {
    if (std::exchange(lastTold, Told::Pause) != Told::Pause) {
        Source().Pause();
    }
}

AudioSource& SoundFollow::Source() const {
    return Object().Require<AudioSource>();
}
