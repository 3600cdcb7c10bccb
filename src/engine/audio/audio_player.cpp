#include "engine/audio/audio_player.h"

#include "engine/audio/mixer.h"

AudioPlayer::~AudioPlayer() {
    Stop();
}

void AudioPlayer::Play() {
    if (!Mixer::Instance().Resume(*this)) {
        PlayDelayed(0.0f);
    }
}

void AudioPlayer::PlayDelayed(float realSeconds) {
    if (!CanPlay()) {
        return;
    }
    Mixer::Instance().StopClip(*this);
    Mixer::Instance().Play(clip, {.player = this, .delaySeconds = realSeconds});
}

void AudioPlayer::PlayOneShot(std::string_view oneShotClip, float volumeScale) {
    if (!CanPlay()) {
        return;
    }
    Mixer::Instance().Play(oneShotClip, {.player = this, .oneShot = true, .volume = volumeScale});
}

void AudioPlayer::Stop() {
    Mixer::Instance().StopAll(*this);
}

void AudioPlayer::Pause() {
    Mixer::Instance().Pause(*this);
}

bool AudioPlayer::IsPlaying() const {
    return Mixer::Instance().IsPlaying(*this);
}
