#include "core/sound/sound_manager.h"

#include "core/profile/settings.h"
#include "core/state/clip_names.h"
#include "engine/audio/audio_source.h"

namespace {

// A change of music lets the old piece die away while the new one rises, rather than cutting it
// off mid-phrase. A piece played once starts whole: its first note is the point of it.
constexpr float MUSIC_FADE_OUT_SECONDS = 1.0f;
constexpr float MUSIC_FADE_IN_SECONDS = 0.5f;

AudioSource& AddSource(SceneObject& owner, std::string_view name, MixerGroup group) {
    AudioSource& source = owner.AddChild(name).Add<AudioSource>();
    source.group = group;
    return source;
}

void Play(AudioSource& source, std::string_view clipName, bool isLoop) {
    if (!Audio::HasClip(clipName)) {
        // Silent, and leaves the source playing, but lists the name among the missing clips.
        Audio::PlayOneShot(clipName);
        return;
    }
    source.clip = clipName;
    source.loop = isLoop;
    source.Play();
}

void EndLoopAndStop(AudioSource& source) {
    source.loop = false;
    source.Stop();
}

void Switch(AudioSource& source, bool on) {
    source.volume = on ? 1 : 0;
    Audio::SetGroupDecibels(source.group, on ? 0 : Audio::SILENT_DECIBELS);
}

void PlayFadingOver(AudioSource& source, std::string_view clipName, bool isLoop) {
    if (!Audio::HasClip(clipName) || !source.IsPlaying()) {
        Play(source, clipName, isLoop);
        return;
    }
    source.FadeOut(MUSIC_FADE_OUT_SECONDS);
    source.clip = clipName;
    source.loop = isLoop;
    source.PlayFadingIn(isLoop ? MUSIC_FADE_IN_SECONDS : 0.0f);
}

}  // namespace

void PlayClick() {
    SoundManager::Instance().PlaySoundUI(ClipNames::SOUND_CLICK);
}

void SoundManager::OnCreate() {
    Object().KeepAcrossScenes();
    fxSource = AddSource(Object(), "fxSource", MixerGroup::SFX);
    uiSource = AddSource(Object(), "uiSource", MixerGroup::SFX);
    // The pause menu silences the battle, not its own buttons.
    uiSource->ignoreListenerVolume = true;
    musicSource = AddSource(Object(), "musicSource", MixerGroup::BGM);
    ApplySoundSwitch();
    ApplyMusicSwitch();
}

void SoundManager::PlaySoundFx(std::string_view clipName, float volumeScale) {
    fxSource->PlayOneShot(clipName, volumeScale);
}

void SoundManager::PlaySoundUI(std::string_view clipName, bool isLoop) {
    Play(*uiSource, clipName, isLoop);
}

void SoundManager::PlayMusic(std::string_view clipName, bool isLoop) {
    PlayFadingOver(*musicSource, clipName, isLoop);
}

void SoundManager::StopSoundFx() {
    EndLoopAndStop(*fxSource);
}

void SoundManager::StopSoundUI() {
    EndLoopAndStop(*uiSource);
}

void SoundManager::StopMusic() {
    musicSource->Stop();
}

void SoundManager::StopAllSound() {
    StopSoundFx();
    StopSoundUI();
    StopMusic();
}

int SoundManager::GetSoundPref() {
    return Settings::SOUND.Get();
}

int SoundManager::GetMusicPref() {
    return Settings::MUSIC.Get();
}

void SoundManager::SetSoundPref(int value) {
    Settings::SOUND.Set(value);
    ApplySoundSwitch();
}

void SoundManager::SetMusicPref(int value) {
    Settings::MUSIC.Set(value);
    ApplyMusicSwitch();
}

void SoundManager::ApplySoundSwitch() {
    Switch(*fxSource, GetSoundPref() != 0);
    Switch(*uiSource, GetSoundPref() != 0);
}

void SoundManager::ApplyMusicSwitch() {
    Switch(*musicSource, GetMusicPref() != 0);
}
