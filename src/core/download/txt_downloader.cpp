/*
 * Keeps one downloaded text on disk and says when it is due to be fetched again. The path built at
 * the start serves both writing and reading, while the reload time and the written mark live in
 * the store. Reading is a sequence that looks for the file once a frame, then hands over its text.
 */
#include "core/download/txt_downloader.h"

#include "core/download/cross_ad_texture_info.h"
#include "core/profile/stored.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace ZembraAPI {

namespace {

constexpr StoredDate LAST_RELOAD{"LastConfigLoad"};
constexpr StoredInt FILE_WRITTEN{"configExit"};

}  // namespace

void TxtDownloader::Init(std::string_view fileName, int reloadDurationInHours) {
    mReloadDuration = reloadDurationInHours;
    filePath = fmt::format("{}/{}.txt", CrossAdTextureInfo::GetCacheFolderPath(), fileName);
}

bool TxtDownloader::IsNeedReload() {
    const DateTime now = Clock::Now();
    // With no date stored the period counts from the minimum date, so the first question answers
    // true.
    if (now <= LAST_RELOAD.GetOr(DateTime::MinValue()).AddHours(mReloadDuration)) {
        return false;
    }
    LAST_RELOAD.Set(now);
    return true;
}

bool TxtDownloader::IsFileExit() {
    return FILE_WRITTEN.Get() == 1;
}

void TxtDownloader::WriteSDCard(std::string_view jsonData) {
    if (!Files::Write(filePath, jsonData)) {
        Log::Warn("cannot keep a text in {}", filePath);
        return;
    }
    // Reached only after a successful write, so a failed one leaves the mark as it was.
    FILE_WRITTEN.Set(1);
}

Sequence TxtDownloader::ReadDataFromSDCard(std::function<void(const std::string&)> read) {
    while (!Files::Exists(filePath)) {
        co_await NextFrame();
    }
    read(Files::Read(filePath).value_or(""));
}

}  // namespace ZembraAPI
