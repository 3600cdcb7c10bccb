// Shares a picture of the screen with a short text. The capture goes to the user's data folder and
// the text is made ready for the phone's share sheet, which this build does not have: the share
// ends once the file is written, and the text goes to the log.
#pragma once

#include <string>
#include <string_view>

#include "core/singletons/singleton.h"

class Share final : public Singleton<Share> {
public:
    static constexpr std::string_view RANKING_TEXT = " Hey, This is my ranking in Vexmoor \n";
    static constexpr std::string_view TOURNAMENT_TEXT =
        " Hey, This is my tournament ranking in Vexmoor \n";
    static constexpr std::string_view PVP_TEXT = " Hey, This is my pvp ranking in Vexmoor \n";
    static constexpr std::string_view ROOM_CODE_TEXT = "Room Code: ";
    static constexpr float POLL_SECONDS = 0.05f;

    std::string ScreenshotName = "screenshot.png";

    /// A share text followed by the game's page (the setting `links.sharePage`).
    static std::string WithLink(std::string_view text);

    void ShareScreenshotWithText(std::string text);
    /// A capture kept under the date and time, "dd-MM-yyyy_HH:mm:ss_" and the name.
    void Screenshot();
    void Clear_SavedScreenShots();
    static int width();
    static int height();
    void NativeShare_Image(std::string_view) {}

    std::string SharePath() const;
    /// The text of the last share that finished.
    const std::string& SharedText() const { return sharedText; }

private:
    Sequence CaptureAndShare(std::string text);
    Sequence CaptureDated();

    std::string sharedText;
};
