// The player's country: looked up once, kept, and shown as a flag from the table.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/platform/config.h"
#include "engine/platform/device.h"
#include "engine/store/store.h"
#include "social/flags/flag_manager.h"
#include "support/game_test.h"

namespace {

// Stands in for the look-up service and counts the requests, so that a test can tell a fresh
// look-up from a kept answer.
class Flags : public GameTest {
protected:
    int requests = 0;

    Flags() {
        Config::Set("flags.lookupUrl", "http://127.0.0.1/json");
        Device::SetReachable(true);
    }

    void Answer(HttpReply reply) {
        // The responder runs after Answer has returned, so it holds its own copy of the reply,
        // while the count goes to the fixture.
        Http::SetResponder([this, reply](const HttpCall& call) {
            ++requests;
            EXPECT_EQ(call.url, "http://127.0.0.1/json");
            return reply;
        });
    }

    FlagManager& LookUp() {
        FlagManager& flags = FlagManager::Instance();
        // With an empty address the manager turns to the configured one, which the responder
        // checks.
        flags.LoadData("");
        // The manager also becomes ready when it is offline or the exchange fails, so this helper
        // serves those cases too.
        EXPECT_TRUE(StepUntil([&flags] { return flags.GetIsReady(); }, 5));
        return flags;
    }

    /// A new run on the same profile.
    void Restart() {
        // The store is left alone, so a kept country carries over. A test that needs a new profile
        // clears the store itself.
        Engine::Shutdown();
        requests = 0;
    }
};

TEST_F(Flags, AReplyWithACountrySettlesItForGood) {
    Answer({.status = 200, .body = R"({"ip": "203.0.113.9", "country": "VN"})"});
    FlagManager& flags = LookUp();
    // The code is kept in small letters, the form in which the flag table finds its entries.
    EXPECT_EQ(flags.GetMyContryCode(), "vn");
    EXPECT_EQ(flags.GetMyContryName(), "Vietnam");
    EXPECT_EQ(flags.GetMyContryFlag().Name(), "flags/vn");
    EXPECT_EQ(Store::GetString("countryCode", ""), "vn");
    EXPECT_EQ(requests, 1);
    // Asked again in the same run, even elsewhere, nothing changes.
    flags.LoadData("http://127.0.0.1/other");
    Wait(1);
    EXPECT_EQ(requests, 1);

    Restart();
    EXPECT_EQ(LookUp().GetMyContryCode(), "vn");
    EXPECT_EQ(requests, 0);
}

TEST_F(Flags, AReplyWithoutAUsableCountryIsUnknownAndNotAskedAgain) {
    for (const char* body : {"{}", "not json", R"({"country": ""})", R"({"country": 12})",
                             R"({"country": "../../etc"})"}) {
        // Without this, the "unknown" kept from the previous body would settle the next one, and
        // no request would be made.
        Store::DeleteAll();
        Restart();
        Answer({.status = 200, .body = body});
        FlagManager& flags = LookUp();
        // The code becomes part of a picture name such as flags/vn, so a path or a number must not
        // be taken for a country.
        EXPECT_EQ(flags.GetMyContryCode(), "unknown") << body;
        EXPECT_EQ(flags.GetMyContryFlag().Name(), "flags/unknown") << body;
        EXPECT_EQ(Store::GetString("countryCode", ""), "unknown") << body;
    }
    // This time the store is kept, and the stored "unknown" counts as an answer.
    Restart();
    LookUp();
    EXPECT_EQ(requests, 0);
}

TEST_F(Flags, OfflineOrAFailedExchangeStoresNothingSoTheNextRunAsks) {
    Device::SetReachable(false);
    Answer({.status = 200, .body = R"({"country": "FR"})"});
    // An empty code means that the country is still open, unlike "unknown", which is a settled
    // answer.
    EXPECT_EQ(LookUp().GetMyContryCode(), "");
    EXPECT_EQ(requests, 0);
    EXPECT_EQ(FlagManager::Instance().GetMyContryName(), "unknown");

    Restart();
    Device::SetReachable(true);
    Answer({.status = 0, .error = "connection refused"});
    EXPECT_EQ(LookUp().GetMyContryCode(), "");
    // The default tells a missing key from an empty text that was stored.
    EXPECT_EQ(Store::GetString("countryCode", "absent"), "absent");

    Restart();
    // Without an address no request is made, even though the device is online.
    Config::Set("flags.lookupUrl", "");
    EXPECT_EQ(LookUp().GetMyContryCode(), "");
    EXPECT_EQ(requests, 0);

    Restart();
    Config::Set("flags.lookupUrl", "http://127.0.0.1/json");
    Answer({.status = 200, .body = R"({"country": "FR"})"});
    EXPECT_EQ(LookUp().GetMyContryCode(), "fr");
}

TEST_F(Flags, TheTableHoldsThePicturesThatTheDataNames) {
    Answer({.status = 200, .body = "{}"});
    const FlagManager& flags = LookUp();
    EXPECT_EQ(flags.GetCountryFlag("de").Name(), "flags/de");
    EXPECT_EQ(flags.GetCountryNane("de"), "Germany");
    // Named in the data, with no picture.
    EXPECT_FALSE(flags.GetCountryFlag("ca"));
    // An entry without a picture is left out of the table as a whole, so its name falls back as
    // well.
    EXPECT_EQ(flags.GetCountryNane("ca"), "unknown");
    // The look-up is case-sensitive.
    EXPECT_FALSE(flags.GetCountryFlag("DE"));
    EXPECT_FALSE(flags.GetCountryFlag(""));
}

}  // namespace
