/*
 * Loads house ads from a faked web server, shows them and counts the callbacks that let the game
 * go on. The fixture provides one complete ad, which tests copy and spoil or pass on as it is.
 * Loading takes time, so the picture test waits between Load and ShowAd.
 */
#include "engine/net/http.h"
#include "shop/house_ads/ad_loaders.h"
#include "shop/house_ads/show_limits.h"
#include "shop/shop_test.h"

namespace {

using namespace ZembraAPI;

class HouseAdsTest : public ShopTest {
protected:
    HouseAdsTest() {
        item.adsTitle = "Other game";
        item.packageName = "other.game";
        item.adsIconUrl = "http://ads.test/icon.png";
        item.banerAdsImageUrl = "http://ads.test/banner.png";
        item.adsUrl = "http://ads.test/page";
        Http::SetResponder([](const HttpCall& call) {
            const bool known = call.url.ends_with("icon.png") || call.url.ends_with("banner.png");
            // The 404 reply carries a proper picture as well, so a loader has to go by the status,
            // not by the body.
            return HttpReply{known ? 200 : 404, Sprite("icons/gold").ToPng(), {}, {}};
        });
    }

    AdsItem item;
    int callbacks = 0;
    const Action count = [this] { ++callbacks; };
};

TEST_F(HouseAdsTest, APictureAdShowsOnlyWithBothPictures) {
    StartOn("Card");
    auto& loader = SceneObject::Create("loader").Add<InterstitialAdLoader>();
    AdsItem broken = item;
    broken.banerAdsImageUrl = "http://ads.test/missing.png";
    loader.Load(broken, false);
    // With false, this complete ad does not take the place of the broken one, so nothing is shown.
    // The callback still runs, and the later Load with true does replace it.
    loader.Load(item, false);
    Wait(1);
    loader.ShowAd(count);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Run("popups"), "");

    loader.Load(item, true);
    Wait(1);
    loader.ShowAd(count);
    EXPECT_EQ(Run("wait 1\nexpect text \"Other game\"\ntap btnOpen\nwait 1\nlinks"), item.adsUrl);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(HouseAdsTest, AVideoAdNeedsAStreamAndSaysThatItCannotBePlayed) {
    StartOn("Card");
    auto& loader = SceneObject::Create("loader").Add<VideoAdLoader>();
    loader.Load(item, false);
    Wait(1);
    EXPECT_TRUE(loader.EgnoreThisVideo());
    EXPECT_FALSE(loader.IsReady());

    // The resolver sits on the loader's own object; its streams are put in by hand here.
    loader.Object().Require<VideoResolver>().streams = {
        {false, 360, 43, "", false}, {true, 360, 18, "http://ads.test/v", false}};
    loader.Load(item, true);
    loader.ShowAd(count);
    Run("wait 1\nexpect text \"cannot be played\"\nback\nwait 1");
    EXPECT_EQ(callbacks, 1);
}

TEST_F(HouseAdsTest, ShowingsAreLimitedPerRunAndInAll) {
    auto& limits = SceneObject::Create("limits").Add<InterAdShowHandler>();
    // A package without a configuration is never shown.
    EXPECT_FALSE(limits.IsShouldShowAd(item));
    for (const int allowed : {2, 1, 0}) {
        // Two showings per run and three in all. Setting the entry anew starts the run's count
        // again but keeps the total: 2 are shown, then 3 - 2 = 1, then none.
        limits.mHouseAdShowConfigs[item.packageName] = {item.packageName, 2, 3, 100};
        int shown = 0;
        for (; shown < 5 && limits.IsShouldShowAd(item); ++shown) {
            limits.MarkShowSuccess(item);
        }
        EXPECT_EQ(shown, allowed);
    }
}

}  // namespace
