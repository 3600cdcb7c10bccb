// Reads the sources for the pictures and sounds that they name. Names put together at run time are
// caught by `expect layout` in the journeys and in the battles of tests/campaign.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;

const fs::path ROOT = VEXMOOR_SOURCE_DIR;

/// What the pattern's first group matches in the game's code and data.
std::set<std::string> NamesLike(const std::string& pattern) {
    const std::regex expression(pattern);
    std::set<std::string> names;
    for (const char* folder : {"src", "data"}) {
        for (const auto& entry : fs::recursive_directory_iterator(ROOT / folder)) {
            if (!std::set<fs::path>{".h", ".cpp", ".json"}.contains(entry.path().extension())) {
                continue;
            }
            std::ifstream text(entry.path());
            for (std::string line; std::getline(text, line);) {
                if (line.find("//") != std::string::npos || line.find('"') == std::string::npos) {
                    continue;
                }
                for (std::sregex_iterator match(line.begin(), line.end(), expression), end;
                     match != end; ++match) {
                    names.insert((*match)[1]);
                }
            }
        }
    }
    return names;
}

using AssetsTest = EngineTest;

TEST_F(AssetsTest, EverySpriteAndClipThatIsNamedExists) {
    std::string folders = "previews|portraits";
    for (const auto& entry : fs::directory_iterator(ROOT / "data/art")) {
        folders += "|" + entry.path().stem().string();
    }
    const auto sprites = NamesLike(fmt::format(R"re("((?:{})/[\w/]*[a-z0-9])"(?! \+))re", folders));
    EXPECT_GT(sprites.size(), 200u);
    for (const std::string& name : sprites) {
        // A name may be the stem of a numbered series.
        EXPECT_TRUE(Sprite::Exists(name) || Sprite::Exists(name + "1")) << name;
    }

    const auto clips = NamesLike(R"re((?:(?:SOUND|MUSIC)\w* = |"sound": )"([^"]+)")re");
    EXPECT_GT(clips.size(), 30u);
    for (const std::string& name : clips) {
        EXPECT_TRUE(Audio::HasClip(name)) << name;
    }
}

}  // namespace
