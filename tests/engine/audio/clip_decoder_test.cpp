/*
 * Decodes the baked clips from their files and checks the samples themselves: length, loudness,
 * looping and the result for a missing file. Reads ask for one second more than a clip lasts, so
 * that its true end shows.
 */
#include "engine/audio/clip_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/clip_library.h"

namespace {

// Needs at least one sample. The negation happens in int, so -32768 becomes 32768, which would not
// fit in 16 bits.
int Peak(const std::vector<std::int16_t>& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest);
}

TEST(ClipDecoder, EveryBakedClipHasItsListedLengthAndNeitherClipsNorIsSilent) {
    ASSERT_FALSE(BakedClips().empty());
    for (const auto& [name, clip] : BakedClips()) {
        SCOPED_TRACE(name);
        ClipDecoder decoder(clip.path);
        const auto samples = decoder.Read(clip.seconds + 1.0f, false);
        ASSERT_FALSE(samples.empty());
        // The samples of all channels are interleaved, so a frame is one sample from each channel.
        const float frames = static_cast<float>(samples.size() / decoder.Channels());
        EXPECT_NEAR(frames / decoder.FramesPerSecond(), clip.seconds, 0.001f);
        EXPECT_GT(Peak(samples), 1000);
        EXPECT_LT(Peak(samples), 32000);
    }
}

TEST(ClipDecoder, ALoopRepeatsSampleForSample) {
    const AudioClip* clip = FindClip("Home 1");
    ASSERT_NE(clip, nullptr);
    ASSERT_GE(clip->seconds, 45.0f);
    const auto once = ClipDecoder(clip->path).Read(clip->seconds + 1.0f, false);
    const auto looped = ClipDecoder(clip->path).Read(clip->seconds + 1.0f, true);
    ASSERT_GT(looped.size(), once.size());
    // Whatever follows the first pass must equal the clip's beginning, with no gap or extra sample
    // at the seam.
    EXPECT_TRUE(std::equal(looped.begin() + std::ssize(once), looped.end(), once.begin()));
}

TEST(ClipDecoder, AnUnreadableFileIsEmptyEvenWhenLooped) {
    // A loop that rewinds at the end could spin forever on a file that yields nothing.
    EXPECT_TRUE(ClipDecoder("/no/such/clip.ogg").Read(1.0f, true).empty());
}

}  // namespace
