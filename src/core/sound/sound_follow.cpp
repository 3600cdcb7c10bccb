/*
 * Drives one audio source from the switches in `Context`. The music switch is polled each frame,
 * while the sound switch is read only at the moment a sound is started.
 */
#include "core/sound/sound_follow.h"

#include "core/utilities/collection_extensions.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"

void SoundFollow::OnFirstFrame() {
    // The clip is chosen before `playOnAwake` is looked at, so a sound started below already uses
    // the random one.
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
    // `OnFrame` calls this every frame while music is on; the flag lets only the first call after
    // a pause reach the source.
    if (!checkMusic) {
        Source().Play();
    }
    checkMusic = true;
    checkMusic2 = false;
}

void SoundFollow::PauseMusic() {
    if (!checkMusic2) {
        Source().Pause();
    }
    checkMusic = false;
    checkMusic2 = true;
}

AudioSource& SoundFollow::Source() const {
    return Object().Require<AudioSource>();
}
