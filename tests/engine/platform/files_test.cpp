#include "engine/platform/files.h"

#include <gmock/gmock.h>

#include "drive/temporary_folder.h"
#include "engine/platform/assets.h"
#include "engine/platform/config.h"

using namespace std::string_literals;

namespace {

TEST(FilesTest, WritesWholeFilesAndReportsFailure) {
    const TemporaryFolder folder;
    const std::string path = folder.PathOf("cache/a.bin");
    EXPECT_TRUE(Files::Write(path, "a longer text"));
    EXPECT_TRUE(Files::Write(path, "a\0b"s));
    EXPECT_EQ(Files::Read(path), "a\0b"s);

    EXPECT_FALSE(Files::Write(path + "/below", "x"));
    EXPECT_FALSE(Files::Write(folder.PathOf("cache"), "x"));
    EXPECT_FALSE(Files::Read(folder.PathOf("cache")));
    Assets::SetRoot(folder.Path());
    EXPECT_THAT(Assets::List(""), testing::ElementsAre("cache"));

    EXPECT_EQ(Files::Md5("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(AssetsTest, APathCannotLeaveTheDataFolder) {
    const TemporaryFolder folder;
    Files::Write(folder.PathOf("secret"), "x");
    Files::Write(folder.PathOf("data/text/a..b"), "text");
    Assets::SetRoot(folder.PathOf("data"));
    EXPECT_EQ(Assets::ReadText("text/a..b"), "text");
    EXPECT_FALSE(Assets::ReadText("text/../../secret"));
    EXPECT_FALSE(Assets::Exists(folder.PathOf("secret")));
    EXPECT_TRUE(Assets::List("..").empty());
}

TEST(ConfigTest, AFileIsLaidOverTheLastOrRefusedWhole) {
    const TemporaryFolder folder;
    const auto load = [path = folder.PathOf("config.json")](const std::string& text) {
        Files::Write(path, text);
        Config::Load(path);
    };
    load(R"({"clans": {"url": "first", "port": 80, "test": false}})");
    load(R"({"clans": {"url": ""}})");
    for (const char* text : {"", "[]", R"({"clans": {"port": 1, "url": [1]}})"}) {
        EXPECT_THROW(load(text), std::runtime_error) << text;
    }
    EXPECT_EQ(Config::GetString("clans.url"), "");
    EXPECT_EQ(Config::GetInt("clans.port", 0), 80);
    EXPECT_FALSE(Config::GetBool("clans.test", true));
    EXPECT_TRUE(Config::GetBool("clans.other", true));
}

}  // namespace
