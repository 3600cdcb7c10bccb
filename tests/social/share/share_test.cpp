// Sharing writes a capture into the data folder and readies its text.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/scene/scene_object.h"
#include "social/share/share.h"
#include "support/game_test.h"

namespace {

class Sharing : public GameTest {};

TEST_F(Sharing, EachShareWritesAFreshCaptureBeforeItsTextIsReady) {
    Start();
    Share& share = Share::Instance();
    const std::string path = share.SharePath();
    // A file already at the path makes the removal visible and gives the new capture something to
    // differ from.
    Files::Write(path, "an older capture");
    share.ShareScreenshotWithText(Share::WithLink(Share::RANKING_TEXT));
    // The old file is gone at once, so the wait cannot end on it.
    EXPECT_FALSE(Files::Exists(path));
    // The text turns non-empty only once the capture is written, so it serves as the signal that
    // the file can be read.
    ASSERT_TRUE(StepUntil([&share] { return !share.SharedText().empty(); }, 5));
    const std::optional<std::string> bytes = Files::Read(path);
    ASSERT_TRUE(bytes);
    // These four bytes open every PNG file, so the older text cannot pass for the capture.
    EXPECT_TRUE(bytes->starts_with("\x89PNG"));
    EXPECT_TRUE(share.SharedText().starts_with(" Hey, This is my ranking in Vexmoor \n"));
}

TEST_F(Sharing, SavedCapturesAreNamedByTheirMomentAndClearedWithEveryPicture) {
    // The clock is fixed before the start so that the file name is known in advance, with the day
    // before the month: 5 July becomes 05-07-2018.
    Clock::Simulate(DateTime(2018, 7, 5, 14, 3, 9, DateTimeKind::Utc));
    Start();
    Share& share = Share::Instance();
    share.Screenshot();
    Step(2);
    const std::string dated = Files::PersistentFolder() + "/05-07-2018_14:03:09_screenshot.png";
    EXPECT_TRUE(Files::Exists(dated));
    const std::string other = Files::PersistentFolder() + "/other.png";
    const std::string kept = Files::PersistentFolder() + "/notes.txt";
    Files::Write(other, "x");
    Files::Write(kept, "x");
    // Clearing goes by the kind of file and not by who wrote it: other.png disappears although no
    // capture made it, while the text file stays.
    share.Clear_SavedScreenShots();
    EXPECT_FALSE(Files::Exists(dated));
    EXPECT_FALSE(Files::Exists(other));
    EXPECT_TRUE(Files::Exists(kept));
}

}  // namespace
