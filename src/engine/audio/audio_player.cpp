/*
 * Turns a player's calls into requests to the shared Mixer, which finds this player's voices by
 * its address. Starting the clip first stops the one that is playing, unless that is already
 * fading out, whereas a one-shot is simply added.
 */
#include "engine/audio/audio_player.h"

#include "engine/audio/mixer.h"

AudioPlayer::~AudioPlayer() {
    // The mixer's voices point at this player, so they must go before it does.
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

void AudioPlayer::PlayFadingIn(float realSeconds) {
    if (!CanPlay()) {
        return;
    }
    Mixer::Instance().StopClip(*this);
    Voice voice{.player = this};
    // Without a time to rise over, the voice keeps its full fade of 1; two seconds give 0.5 per
    // second.
    if (realSeconds > 0.0f) {
        voice.fade = 0.0f;
        voice.fadePerSecond = 1.0f / realSeconds;
    }
    Mixer::Instance().Play(clip, voice);
}

void AudioPlayer::FadeOut(float realSeconds) {
    Mixer::Instance().FadeOut(*this, realSeconds);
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
