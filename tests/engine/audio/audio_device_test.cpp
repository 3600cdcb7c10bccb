/*
 * Runs the real audio device on OpenAL's null driver and follows single channels from start to
 * release. A clip may still be decoding when its channel starts, so the cases poll in real time
 * until it sounds or is freed. They cover a clip's first and second start, a channel let go too
 * early, and a streamed song whose channel is used again.
 */
#include "engine/audio/audio_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

constexpr float STEP_SECONDS = 1.0f / 60.0f;
// An upper limit that keeps a channel that never sounds from hanging the test.
constexpr auto LONG_ENOUGH = std::chrono::seconds(5);

// Steps the device in real time until the channel sounds or is free, and tells whether it sounded.
bool SoundsBeforeItIsFree(AudioDevice& device, const AudioChannel& channel) {
    const auto end = std::chrono::steady_clock::now() + LONG_ENOUGH;
    while (std::chrono::steady_clock::now() < end && !channel.IsFree()) {
        device.Advance(STEP_SECONDS);
        if (channel.IsSounding()) {
            return true;
        }
        // Decoding takes real time, which stepping the device alone does not provide.
        std::this_thread::sleep_for(std::chrono::duration<float>(STEP_SECONDS));
    }
    return false;
}

class AudioDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        // Must come before the device is opened, because OpenAL Soft picks its driver from this
        // variable.
        setenv("ALSOFT_DRIVERS", "null", 1);
        device = AudioDevice::Open();
        ASSERT_TRUE(device);
        ASSERT_TRUE(clip);
    }

    std::unique_ptr<AudioDevice> device;
    const AudioClip* clip = FindClip("Bomb+1");
};

TEST_F(AudioDeviceTest, AShortClipSoundsOnceItIsDecodedTheFirstTimeAndAtOnceAfterwards) {
    AudioChannel* first = device->Start(*clip, {});
    ASSERT_TRUE(first);
    EXPECT_TRUE(SoundsBeforeItIsFree(*device, *first));
    first->Cut();

    AudioChannel* second = device->Start(*clip, {});
    ASSERT_TRUE(second);
    // No step and no wait in between: the samples decoded for the first start are still there.
    EXPECT_TRUE(second->IsSounding());
}

TEST_F(AudioDeviceTest, AChannelLetGoWhileItsClipIsDecodedStaysSilent) {
    for (const bool cut : {true, false}) {
        AudioChannel* channel = device->Start(*clip, {});
        ASSERT_TRUE(channel);
        cut ? channel->Cut() : channel->RingOut();
        // False alone could also mean that the time ran out, so the next line checks that the
        // channel was really freed.
        EXPECT_FALSE(SoundsBeforeItIsFree(*device, *channel));
        EXPECT_TRUE(channel->IsFree());
        // A fresh device, whose clip is not decoded yet.
        device.reset();
        // The old device is closed before this one opens, and the channel obtained from it must
        // not be used any more.
        device = AudioDevice::Open();
        ASSERT_TRUE(device);
    }
}

TEST_F(AudioDeviceTest, AStreamedSongLeavesNoSamplesWithItsChannelWhichStreamsAgain) {
    const AudioClip* song = FindClip("Home 1");
    ASSERT_TRUE(song && song->IsStreamed());
    AudioChannel* channel = device->Start(*song, {});
    ASSERT_TRUE(channel);
    EXPECT_TRUE(SoundsBeforeItIsFree(*device, *channel));
    EXPECT_GT(channel->StreamBytes(), 0);

    channel->Cut();
    // A cut channel need not be free at once; it gets up to 60 steps, one second of device time.
    for (int step = 0; step < 60 && !channel->IsFree(); ++step) {
        device->Advance(STEP_SECONDS);
    }
    ASSERT_TRUE(channel->IsFree());
    EXPECT_EQ(channel->StreamBytes(), 0);

    AudioChannel* again = device->Start(*song, {});
    // Getting the same channel back makes the checks below prove that a used channel can stream
    // again.
    ASSERT_EQ(again, channel);
    EXPECT_TRUE(SoundsBeforeItIsFree(*device, *again));
    EXPECT_GT(again->StreamBytes(), 0);
}

}  // namespace
