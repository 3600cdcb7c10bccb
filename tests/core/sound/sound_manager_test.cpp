/*
 * Checks that the stored sound and music switches act separately on their sources and mixer
 * groups, that an unknown clip name disturbs nothing, and that a change of music overlaps for a
 * moment.
 */
#include "core/sound/sound_manager.h"

#include "core/state/clip_names.h"
#include "engine/audio/audio_source.h"
#include "engine/store/store.h"
#include "support/engine_test.h"

namespace {

using SoundManagerTest = EngineTest;

TEST_F(SoundManagerTest, TheStoredSwitchesSilenceTheirOwnSourcesAndGroup) {
    // This must be stored before the first call of Instance, because the manager takes up the
    // switch when it is made.
    Store::SetInt("Sound", 0);
    SoundManager& sound = SoundManager::Instance();
    EXPECT_EQ(sound.uiSource->volume, 0);
    EXPECT_EQ(Audio::GroupDecibels(MixerGroup::SFX), -80);
    EXPECT_EQ(sound.musicSource->volume, 1);

    sound.SetSoundPref(1);
    sound.SetMusicPref(0);
    EXPECT_EQ(sound.fxSource->volume, 1);
    EXPECT_EQ(Audio::GroupDecibels(MixerGroup::SFX), 0);
    EXPECT_EQ(Audio::GroupDecibels(MixerGroup::BGM), -80);
    // The default given here is 1, so a 0 can only come from what SetMusicPref stored.
    EXPECT_EQ(Store::GetInt("Music", 1), 0);
}

TEST_F(SoundManagerTest, AnUnknownNameLeavesTheCurrentSoundPlaying) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlaySoundUI(ClipNames::SOUND_CLICK, true);
    sound.PlaySoundUI("no such clip");
    Wait(2);
    EXPECT_TRUE(sound.uiSource->IsPlaying());
    sound.StopSoundUI();
    EXPECT_FALSE(sound.uiSource->IsPlaying());
}

TEST_F(SoundManagerTest, ANewPieceStartsWhileTheOldOneDiesAway) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayMusic(ClipNames::MUSIC_MENU1);
    Wait(2);
    sound.PlayMusic(ClipNames::MUSIC_GAMEPLAY1);
    // Half a second after the change both pieces have a voice; a second later the old one is gone,
    // and the unknown name has not stopped the new one.
    Wait(0.5);
    EXPECT_EQ(Audio::VoiceCount(ClipNames::MUSIC_MENU1), 1);
    EXPECT_EQ(Audio::VoiceCount(ClipNames::MUSIC_GAMEPLAY1), 1);
    sound.PlayMusic("no such piece");
    Wait(1);
    EXPECT_EQ(Audio::VoiceCount(ClipNames::MUSIC_MENU1), 0);
    EXPECT_EQ(Audio::VoiceCount(ClipNames::MUSIC_GAMEPLAY1), 1);
}

}  // namespace
