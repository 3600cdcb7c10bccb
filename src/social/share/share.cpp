/*
 * Captures the screen into the persistent folder and waits until the file is there.
 * ShareScreenshotWithText and Screenshot each start a coroutine that first waits for the end of
 * the frame. The share flow reuses one fixed file name, so it deletes the old file first;
 * Screenshot puts the date and time in the name instead.
 */
#include "social/share/share.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/clock.h"
#include "engine/platform/config.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"

std::string Share::WithLink(std::string_view text) {
    return std::string(text) + Config::GetString("links.sharePage");
}

std::string Share::SharePath() const {
    return Files::PersistentFolder() + "/" + ScreenshotName;
}

void Share::ShareScreenshotWithText(std::string text) {
    const std::string path = SharePath();
    // The last share's file must not end this share's wait.
    if (Files::Exists(path)) {
        Files::Delete(path);
    }
    Start(CaptureAndShare(std::move(text)));
}

Sequence Share::CaptureAndShare(std::string text) {
    co_await EndOfFrame();
    const std::string path = SharePath();
    Files::CreateFolder(Files::PersistentFolder());
    Display::Capture(path);
    // The file's appearance is the signal that the capture is done, which is why a leftover from
    // an earlier share has to be gone by now.
    while (!Files::Exists(path)) {
        co_await RealSeconds(POLL_SECONDS);
    }
    // Set after the wait, so SharedText() keeps the previous text until the new picture exists.
    sharedText = text;
    Log::Info("Ready to share {} with: {}", path, text);
}

void Share::Screenshot() {
    Start(CaptureDated());
}

Sequence Share::CaptureDated() {
    co_await EndOfFrame();
    const std::string path = Files::PersistentFolder() + "/" +
                             Clock::Now().Format("dd-MM-yyyy_HH:mm:ss") + "_" + ScreenshotName;
    // A failed write leaves here, before a wait for a file that was not written.
    if (!Files::Write(path, Display::CapturePng())) {
        co_return;
    }
    while (!Files::Exists(path)) {
        co_await RealSeconds(POLL_SECONDS);
    }
}

void Share::Clear_SavedScreenShots() {
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(Files::PersistentFolder(), error)) {
        if (entry.path().extension() == ".png") {
            Files::Delete(entry.path().string());
        }
    }
}

int Share::width() {
    return static_cast<int>(Screen::PixelSize().x);
}

int Share::height() {
    return static_cast<int>(Screen::PixelSize().y);
}
