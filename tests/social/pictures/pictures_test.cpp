// Player pictures: their path on the social service and the cache that holds them.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/platform/config.h"
#include "engine/platform/files.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "social/pictures/fb_avatar_downloader.h"
#include "social/pictures/picture_path.h"
#include "support/game_test.h"

namespace {

// The bare "g" heads the query as soon as one option is given, and without options there is no
// query at all. In the id and the type, "/", "?", "=" and "&" are escaped while dots stay, so
// "../me?x=1" remains a single path segment.
TEST(PicturePath, OptionsFollowTheIdAndOutsideTextCannotChangeThePath) {
    EXPECT_EQ(PicturePath::Getpicture("42", 50, 50), "/42/picture?g&width=50&height=50");
    EXPECT_EQ(PicturePath::Getpicture("42"), "/42/picture");
    EXPECT_EQ(PicturePath::Getpicture("42", {}, {}, {}, true), "/42/picture?g&redirect=false");
    EXPECT_EQ(PicturePath::Getpicture("../me?x=1", {}, {}, "large&a=b"),
              "/..%2Fme%3Fx%3D1/picture?g&type=large%26a%3Db");
}

class Pictures : public GameTest {};

TEST_F(Pictures, TheCacheEmptiesPastFiftyPictures) {
    Start();
    FBAvatarDownloader& cache = FBAvatarDownloader::Instance();
    // Ids "0" to "49" bring the cache to exactly fifty entries, which is still within the limit,
    // so "7" is found.
    for (int id = 0; id < 50; ++id) {
        cache.Keep(std::to_string(id), "avatars/pilot1");
    }
    Image& image = SceneObject::Create("image").Add<Image>();
    cache.LoadOrDownloadAvatar(image, "7");
    EXPECT_EQ(image.sprite.Name(), "avatars/pilot1");
    cache.Keep("50", "avatars/pilot2");
    // The sprite from the first lookup has to go, or the final check could not tell a hit from a
    // miss.
    image.sprite = {};
    cache.LoadOrDownloadAvatar(image, "7");
    // The fifty-first picture empties the whole cache instead of pushing out one entry: even "50",
    // kept last, is gone.
    EXPECT_EQ(cache.CachedCount(), 0U);
    EXPECT_FALSE(image.sprite);
}

TEST_F(Pictures, AFetchedPictureIsKeptUnderItsDigestAndShownFromDiskNextTime) {
    Start();
    // The reply needs real PNG bytes, since the image gets a sprite only from a picture that
    // decodes.
    const std::string png = Sprite::Named("flags/vn").ToPng();
    ASSERT_FALSE(png.empty());
    int requests = 0;
    std::string asked;
    Config::Set("pictures.url", "http://127.0.0.1/pictures");
    Http::SetResponder([&](const HttpCall& call) {
        ++requests;
        asked = call.url;
        return HttpReply{.status = 200, .body = png};
    });
    Image& image = SceneObject::Create("image").Add<Image>();
    FBAvatarDownloader::Instance().DownloadAvatar(image, "../../escape");
    ASSERT_TRUE(StepUntil([&image] { return static_cast<bool>(image.sprite); }, 5));
    EXPECT_EQ(asked, "http://127.0.0.1/pictures/..%2F..%2Fescape/picture?g&width=128&height=128");
    const std::string file = FBAvatarDownloader::CacheFileOf("../../escape");
    // The file is named by the digest of the id, so the "../" in it cannot lead out of the
    // pictures folder.
    EXPECT_EQ(file, Files::PersistentFolder() + "/pictures/" + Files::Md5("../../escape") + ".png");
    EXPECT_TRUE(Files::Exists(file));

    Engine::Shutdown();
    Image& again = SceneObject::Create("image").Add<Image>();
    FBAvatarDownloader::Instance().DownloadAvatar(again, "../../escape");
    // No step is taken before this check: a picture on disk is shown within the call itself, and
    // the count of one request confirms that the network was left alone.
    EXPECT_TRUE(again.sprite);
    EXPECT_EQ(requests, 1);
}

}  // namespace
