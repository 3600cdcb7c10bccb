/*
 * Runs the download helpers against a fake HTTP responder and checks what reaches their callbacks,
 * memory and disk. The fixture answers each request with its current reply and counts the
 * requests, so a test sets the reply, starts a download and then steps the engine until the result
 * can arrive. Comparing the number of requests with the number of pictures delivered shows whether
 * a picture came from the server or from a cache.
 */
#include "core/download/texture_downloader.h"
#include "core/download/txt_downloader.h"
#include "engine/net/http.h"
#include "engine/platform/assets.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "support/engine_test.h"

namespace {

using namespace ZembraAPI;

const std::string URL = "http://127.0.0.1/picture";

struct Offer {
    int price = 0;
};
void from_json(const Json& json, Offer& offer) {
    offer.price = json.at("price");
}
void to_json(Json& json, const Offer& offer) {
    json["price"] = offer.price;
}

class DownloadTest : public EngineTest {
protected:
    // The responder captures this fixture, so the destructor has to remove it; otherwise a later
    // request would call into a destroyed object.
    DownloadTest() {
        Http::SetResponder([this](const HttpCall&) {
            ++requests;
            return reply;
        });
    }
    ~DownloadTest() override { Http::SetResponder({}); }

    void Serve(std::string body) { reply = {200, std::move(body), {}, ""}; }
    void ServePicture() { Serve(Sprite("icons/gold").ToPng()); }

    void AskForPicture() {
        // An info without a texture adds 100 instead of 1, so a total of 1 proves exactly one
        // callback, and one that carried a picture.
        TextureDownloader::Instance().GetCachedOrLoadTexture(
            URL, [this](const CrossAdTextureInfo& info) { pictures += info.texture ? 1 : 100; },
            true);
    }

    // Status 0 with an error text stands for a failed request, which is what a test gets until it
    // calls Serve.
    HttpReply reply{0, "", {}, "unreachable"};
    int requests = 0;
    int pictures = 0;
};

// The second request is made while the first is still under way and gets no callback of its own,
// hence 1 after the steps. The third is answered from memory at once, without a step. Destroying
// the downloader drops its memory, so the fourth has to read the disk, and the request count stays
// at 1.
TEST_F(DownloadTest, APictureIsFetchedOnceAndThenComesFromMemoryOrDisk) {
    ServePicture();
    AskForPicture();
    AskForPicture();
    Step(3);
    EXPECT_EQ(pictures, 1);
    AskForPicture();
    EXPECT_EQ(pictures, 2);

    TextureDownloader::Instance().Object().DestroyNow();
    AskForPicture();
    Step(3);
    EXPECT_EQ(pictures, 3);
    EXPECT_EQ(requests, 1);
}

TEST_F(DownloadTest, NeitherADamagedFileNorAFailedRequestIsFinal) {
    const std::string file = CrossAdTextureInfo(URL).filePath;
    Files::Write(file, "not a picture");
    AskForPicture();
    Step(3);
    // Zero also rules out a callback with an empty info, which would have added 100.
    EXPECT_EQ(pictures, 0);

    ServePicture();
    AskForPicture();
    Step(3);
    EXPECT_EQ(pictures, 1);
    // The good download has to replace the damaged file on disk, not just deliver its picture.
    EXPECT_TRUE(Sprite::Decode(*Files::Read(file)));
}

TEST_F(DownloadTest, ARecordEitherArrivesOrFails) {
    // Both callbacks append to a local string, so a download that called both, or one twice, would
    // show up as a longer text. They hold that string by reference, so the download must end
    // within the three steps.
    const auto outcome = [&] {
        std::string result;
        TextureDownloader::Instance().Start(Util::DownloadTxt<Offer>(
            URL, [&](Offer offer) { result += std::to_string(offer.price); },
            [&](const std::string&) { result += "failed"; }));
        Step(3);
        return result;
    };
    EXPECT_EQ(outcome(), "failed");
    Serve("<html>");
    EXPECT_EQ(outcome(), "failed");
    Serve(R"({"price": 7})");
    EXPECT_EQ(outcome(), "7");
}

TEST_F(DownloadTest, ACachedTextIsReloadedOnceAPeriodAndAReaderWaitsForIt) {
    auto& cache = SceneObject::Create("cache").Add<TxtDownloader>();
    cache.Init("offer", 2);
    // The first question starts the period itself, which is why the second one says no. The period
    // of 2 counts hours: 2.1 hours later a reload is due again.
    EXPECT_TRUE(cache.IsNeedReload());
    EXPECT_FALSE(cache.IsNeedReload());
    Clock::JumpTo(Clock::UtcNow().AddHours(2.1));
    EXPECT_TRUE(cache.IsNeedReload());

    int price = 0;
    // The reader starts before there is a file and keeps waiting; the later write lets it finish
    // with 9.
    cache.ReadFromSDCard<Offer>([&](Offer offer) { price = offer.price; });
    Step(3);
    EXPECT_FALSE(cache.IsFileExit());
    cache.WriteSDCard(TrelJsonUtil::ObjectToJson(Offer{9}));
    Step(2);
    EXPECT_EQ(price, 9);
    EXPECT_TRUE(cache.IsFileExit());
}

TEST_F(DownloadTest, AnExportReplacesTheLastOneAndStaysInsideTheDataFolder) {
    const std::string builtIn = Assets::Root();
    // Exports go below the assets root, so it points at the scratch folder for this test and is
    // put back at the end.
    Assets::SetRoot(scratch.Path());
    TrelJsonUtil::ExportTemplateJson("offer.json", Offer{1});
    TrelJsonUtil::ExportTemplateJson("offer.json", Offer{2});
    EXPECT_EQ(TrelJsonUtil::ReadJsonFromResources<Offer>("Game/Resources/offer").price, 2);
    EXPECT_THROW(TrelJsonUtil::ExportTemplateJson("../../../out.json", Offer{}), std::exception);
    EXPECT_TRUE(LoadDataJson::loadData("absent").is_null());
    Assets::SetRoot(builtIn);
}

}  // namespace
