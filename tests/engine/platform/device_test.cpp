#include "engine/platform/device.h"

#include <gmock/gmock.h>

#include "drive/temporary_folder.h"
#include "engine/platform/files.h"

namespace {

TEST(DeviceTest, OpensOnlyWebLinks) {
    for (const char* url : {"", "http://", "file:///etc/passwd", "javascript:x", "--help",
                            "https://a.invalid/ --new-window", "https://a.invalid/\nb"}) {
        EXPECT_FALSE(Device::OpenLink(url)) << url;
    }
    EXPECT_TRUE(Device::OpenLink("HTTPS://a.invalid/?q=1&r=2"));
    EXPECT_THAT(Device::OpenedLinks(), testing::ElementsAre("HTTPS://a.invalid/?q=1&r=2"));
}

TEST(DeviceTest, ReadsLocaleNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_TW.UTF-8", "zh/TW"}, {"de_DE@euro", "de/DE"}, {"th", "th/"}, {"C.UTF-8", "en/"}};
    for (const auto& [locale, expected] : cases) {
        Device::SetLocale(locale);
        EXPECT_EQ(Device::Language() + '/' + Device::Region(), expected);
    }
}

TEST(DeviceTest, EachInstallationKeepsAnIdOfItsOwn) {
    const auto idIn = [](const TemporaryFolder& folder) {
        Files::SetPersistentFolder(folder.Path());
        Device::UseRealDevice();
        return Device::Id();
    };
    const TemporaryFolder one;
    const TemporaryFolder other;
    const std::string id = idIn(one);
    EXPECT_NE(idIn(other), id);
    EXPECT_EQ(idIn(one), id);
}

}  // namespace
