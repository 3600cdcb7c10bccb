/*
 * Checks the timing of players and the counting of voices by stepping the audio by hand, so many
 * seconds of sound pass without waiting. Each case runs once with no device and once on the null
 * device, with the same expected numbers. The audio state is global, so every case closes it at
 * the end. Durations are compared within 0.05 seconds, which is three steps.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_player.h"

namespace {

constexpr float STEP_SECONDS = 1.0f / 60.0f;
constexpr auto EFFECT = "Bomb+1";
constexpr auto MUSIC = "Play 1";

void RunFor(float seconds) {
    // Rounds to whole steps, so that 0.5 seconds makes 30 and a small float error does not lose
    // one.
    for (long step = std::lround(seconds / STEP_SECONDS); step > 0; --step) {
        Audio::Advance(STEP_SECONDS);
    }
}

// Gives up after 6000 steps, or 100 seconds. A player that never stops then returns a wrong
// duration instead of hanging the test.
float SecondsUntilSilent(const AudioPlayer& player) {
    constexpr int MAX_STEPS = 6000;
    int steps = 0;
    for (; player.IsPlaying() && steps < MAX_STEPS; ++steps) {
        Audio::Advance(STEP_SECONDS);
    }
    return static_cast<float>(steps) * STEP_SECONDS;
}

// Every case runs without a device and on OpenAL's null device, and must not tell them apart.
class AudioTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            setenv("ALSOFT_DRIVERS", "null", 1);
            Audio::Open();
        }
        ASSERT_EQ(Audio::HasDevice(), GetParam());
        player.clip = EFFECT;
    }
    void TearDown() override { Audio::Close(); }

    AudioPlayer player;
    // Set before SetUp runs, so the length of a clip has to be known without an open device.
    const float length = Audio::ClipSeconds(EFFECT);
};

TEST_P(AudioTest, PlaysForTheDelayAndTheLengthOverThePitch) {
    for (const char* clip : {EFFECT, MUSIC}) {
        player.clip = clip;
        player.pitch = 2.0f;
        player.PlayDelayed(0.5f);
        EXPECT_EQ(Audio::VoiceCount(clip), 0);
        // The pitch shortens the clip but not the delay: at pitch 2 a clip of 4 seconds would take
        // 0.5 + 2 = 2.5.
        EXPECT_NEAR(SecondsUntilSilent(player), 0.5f + Audio::ClipSeconds(clip) / 2, 0.05f);
    }
}

TEST_P(AudioTest, PlayResumesAPausedClipButRestartsARunningOne) {
    player.Play();
    RunFor(1.0f);
    // Starts again from zero, so the pause below catches the clip at 0.5 seconds and not at 1.5.
    // Neither the pause nor the paused listener uses up any of the rest.
    player.Play();
    RunFor(0.5f);
    player.Pause();
    EXPECT_FALSE(player.IsPlaying());
    RunFor(10.0f);
    player.Play();
    Audio::SetListenerPaused(true);
    RunFor(10.0f);
    Audio::SetListenerPaused(false);
    EXPECT_NEAR(SecondsUntilSilent(player), length - 0.5f, 0.05f);
}

TEST_P(AudioTest, ALoopEndsOnlyOnceItsFlagIsCleared) {
    player.loop = true;
    player.Play();
    // Stops in the middle of the third pass. Clearing the flag lets that pass finish, which takes
    // another half length.
    RunFor(2.5f * length);
    player.loop = false;
    EXPECT_NEAR(SecondsUntilSilent(player), length / 2, 0.05f);
}

TEST_P(AudioTest, AClipFadingOutSoundsOnUnderTheNextUntilItsTimeIsUp) {
    player.clip = MUSIC;
    player.loop = true;
    player.Play();
    RunFor(1.0f);
    player.FadeOut(1.0f);
    // The fading voice no longer counts as the player's current clip, so the player is free for
    // the next one at once.
    EXPECT_FALSE(player.IsPlaying());
    player.clip = EFFECT;
    player.PlayFadingIn(0.5f);
    RunFor(0.9f);
    EXPECT_EQ(Audio::VoiceCount(MUSIC), 1);
    EXPECT_EQ(Audio::VoiceCount(EFFECT), 1);
    // Brings the fade to 1.1 seconds, past its limit of 1.
    RunFor(0.2f);
    EXPECT_EQ(Audio::VoiceCount(MUSIC), 0);
    EXPECT_TRUE(player.IsPlaying());

    player.clip = MUSIC;
    player.Play();
    player.FadeOut(5.0f);
    player.Stop();
    EXPECT_EQ(Audio::VoiceCount(MUSIC), 0) << "Stop does not wait for a fade";
}

TEST_P(AudioTest, TheCapSilencesOldVoicesWithoutEndingThem) {
    player.Play();
    {
        // Lives in its own block, so that its destruction can be observed while the outer player
        // goes on.
        AudioPlayer burst;
        for (int i = 0; i < 20; ++i) {
            burst.PlayOneShot(EFFECT);
        }
        EXPECT_EQ(Audio::VoiceCount(EFFECT), 1) << "copies that start together sound once";
        // One step apart the copies count as separate voices, and 20 of them push the count up to
        // the cap.
        for (int i = 0; i < 20; ++i) {
            RunFor(STEP_SECONDS);
            burst.PlayOneShot(EFFECT);
        }
        EXPECT_EQ(Audio::VoiceCount(EFFECT), Audio::MAX_VOICES_PER_CLIP);
    }
    // The outer player's voice was silenced by the cap and is not counted, yet that player still
    // reports that it is playing.
    EXPECT_EQ(Audio::VoiceCount(EFFECT), 0) << "a player takes its voices with it";
    EXPECT_TRUE(player.IsPlaying());
}

TEST_P(AudioTest, UnknownNamesAreRecordedAndPlayNothing) {
    // Names are case-sensitive. The repeated name is listed once and the empty one not at all.
    for (const char* clip : {"bomb+1", "", "bomb+1"}) {
        player.clip = clip;
        player.Play();
        EXPECT_FALSE(player.IsPlaying());
    }
    EXPECT_EQ(Audio::MissingClips(), std::vector<std::string>{"bomb+1"});
}

INSTANTIATE_TEST_SUITE_P(, AudioTest, testing::Bool(),
                         [](const auto& run) { return run.param ? "NullDevice" : "NoDevice"; });

}  // namespace
