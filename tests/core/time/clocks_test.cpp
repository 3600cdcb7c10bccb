/*
 * Checks the clocks that take their time from the network, and the countdowns that run on them or
 * on game time. The fixture puts the device at a known noon, seven hours ahead of UTC, and answers
 * requests with a Date header that a test chooses. From there the tests follow one path: a date is
 * read, the device's error is judged and stored, and the time then advances or falls back on the
 * device. The countdown tests raise ticks by hand or let game time run, and compare the list of
 * texts that was shown.
 */
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "core/time/asyn_date_time.h"
#include "core/time/count_down.h"
#include "core/time/count_time_best_sale.h"
#include "core/time/time_from_to_google.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/platform/clock.h"
#include "engine/platform/config.h"
#include "engine/scene/time.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "shop/offers/data_best_sale.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "support/real_time.h"

namespace {

using Texts = std::vector<std::string>;

// The same moment as the fixture's noon, so an answer with this header agrees with an unshifted
// device clock.
constexpr const char* NOON_HEADER = "Thu, 31 Jan 2030 12:00:00 GMT";

class ClocksTest : public GameTest {
protected:
    const DateTime noon{2030, 1, 31, 12, 0, 0, DateTimeKind::Utc};
    int requests = 0;

    ClocksTest() {
        Config::Set("time.url", "http://127.0.0.1/");
        Clock::Simulate(noon, TimeSpan::FromHours(7));
    }

    void ServeDate(std::string date) {
        // The responder is called after this method has returned, so it holds its own copy of the
        // date.
        Http::SetResponder([this, date](const HttpCall&) {
            ++requests;
            return HttpReply{.status = 200, .headers = {{"Date", date}}};
        });
    }

    // 0 means that nothing has been decided, 1 that the device was within a minute of the network
    // time, and 2 that it was further off.
    static int Decision() { return Store::GetInt("IsUsingUbiasedTime", 0); }
    static double Between(DateTime from, DateTime to) { return (to - from).TotalSeconds(); }
};

TEST_F(ClocksTest, TheMonotonicClockIsTrustedWithinAMinuteAndTheDecisionLasts) {
    ServeDate(NOON_HEADER);
    for (const auto& [error, decision] : {std::pair{-60, 1}, {-61, 2}, {59, 1}, {61, 2}}) {
        Engine::Shutdown();
        // Without this the decision of the previous case would still stand and no request would be
        // made.
        Store::DeleteAll();
        Clock::Simulate(noon.AddSeconds(error), TimeSpan::FromHours(7));
        TimeFromToGoogle::Instance();
        Wait(1);
        EXPECT_EQ(Decision(), decision) << error;
        // Whatever the decision, the time in this run is the network's: noon plus the second
        // waited, not the device's shifted time.
        EXPECT_NEAR(Between(noon, TimeFromToGoogle::Instance().UtcNow()), 1, 0.1);

        // The next run finds the decision in the store and asks nobody. When the device clock then
        // jumps three days, a clock with decision 2 jumps with it, and one with decision 1 does
        // not.
        Engine::Shutdown();
        requests = 0;
        const TimeFromToGoogle& nextScene = TimeFromToGoogle::Instance();
        Wait(1);
        Clock::SetDeviceClock(noon.AddDays(3));
        EXPECT_EQ(nextScene.Now() == Clock::Now(), decision == 2);
        EXPECT_EQ(requests, 0);
    }
}

TEST_F(ClocksTest, BothClocksReadTheDateOfARealReplyWhateverItsStatus) {
    const LoopbackServer server([](const std::string&) {
        return LoopbackServer::Reply(404, "", {{"Date", "Fri, 01 Feb 2030 12:00:00 GMT"}});
    });
    Config::Set("time.url", server.Url());
    const TimeFromToGoogle& trusted = TimeFromToGoogle::Instance();
    AsynDateTime& shared = AsynDateTime::Instance();
    shared.AsynInternetTime();
    const auto bothRead = [&] { return trusted.hasTimeGoogle && shared.IsSynchronised(); };
    // The reply comes over a real socket, so simulated waiting is not enough; frames are stepped
    // in real time until both clocks have read it.
    ASSERT_TRUE(PollInRealTime([] { Step(); }, bothRead));

    // The served date is a day ahead of the device, far beyond the minute allowed.
    EXPECT_EQ(Decision(), 2);
    // The hour is the header's own UTC hour; with the device's seven hours added it would read 19.
    EXPECT_EQ(trusted.TimeGoogle().Format("MM-dd HH"), "02-01 12");
    EXPECT_EQ(AsynDateTime::Now().Format("MM-dd HH"), "02-01 12");
}

TEST_F(ClocksTest, NetworkTimeAdvancesByRealTimeSinceItWasRead) {
    // The clock is made 30 seconds into the run, so counting from the start of the run instead of
    // from the reading would give 35, not 5.
    Wait(30);
    ServeDate(NOON_HEADER);
    const TimeFromToGoogle& clock = TimeFromToGoogle::Instance();
    // Game time stands still from here, so the five seconds can only come from real time.
    Time::SetScale(0);
    Wait(5);
    EXPECT_NEAR(Between(noon, clock.TimeGoogle()), 5, 0.1);
}

TEST_F(ClocksTest, WithoutADateBothClocksFallBackOnTheDeviceAndCanTryAgain) {
    int ticks = 0;
    AsynDateTime& shared = AsynDateTime::Instance();
    shared.OnTick.Add(shared, [&](DateTime) { ++ticks; });
    // The first pass gets no usable answer at all, the second an answer whose Date cannot be read.
    for (const bool serverAnswers : {false, true}) {
        if (serverAnswers) {
            ServeDate("yesterday");
        }
        TimeFromToGoogle& trusted = TimeFromToGoogle::Instance();
        shared.AsynInternetTime();
        Wait(3);
        EXPECT_EQ(Decision(), 0);
        EXPECT_EQ(trusted.TimeGoogle(), Clock::UtcNow());
        EXPECT_EQ(trusted.UtcNow(), Clock::UtcNow());
        EXPECT_EQ(AsynDateTime::Now(), Clock::Now());
        EXPECT_EQ(ticks, 0);
        // With this instance gone, the next pass makes a new one that asks again. The shared clock
        // is kept and has to be asked by hand.
        trusted.Object().DestroyNow();
    }

    ServeDate(NOON_HEADER);
    requests = 0;
    shared.AsynInternetTime();
    Wait(3.5);
    // The clock is synchronised by now, so this second call sends no request.
    shared.AsynInternetTime();
    Wait(1);
    EXPECT_EQ(requests, 1);
    // One tick for each full second of the 4.5 since the call.
    EXPECT_EQ(ticks, 4);
    EXPECT_NEAR(Between(noon, AsynDateTime::Now()), 4.5, 0.1);
}

TEST_F(ClocksTest, WithoutTheTimeServerTheSharedClockTakesACheckedTimeFromTheGameServer) {
    Config::Set("services.url", "ws://127.0.0.1:2567");
    const std::string route = "http://127.0.0.1:2567/time";
    // 2030-01-31 12:00:00 UTC.
    const std::string noonMs = "1896091200000";
    struct Case {
        int status;
        std::string body;
        bool used;
    };
    // An answer counts only with status 200 and a JSON object whose "now" is a whole number near
    // enough to the present. Extra keys do no harm; a quoted number, a fraction, a far-off value,
    // a missing key, an array or trailing text is refused.
    const std::vector<Case> cases{
        {200, R"({"now":)" + noonMs + "}", true},
        {200, R"({"now":)" + noonMs + R"(,"other":"x"})", true},
        {404, R"({"now":)" + noonMs + "}", false},
        {500, R"({"now":)" + noonMs + "}", false},
        {200, R"({"now":")" + noonMs + R"("})", false},
        {200, R"({"now":1896091200000.5})", false},
        {200, R"({"now":1})", false},
        {200, R"({"now":-1896091200000})", false},
        {200, R"({"now":99999999999999999})", false},
        {200, R"({"time":1896091200000})", false},
        {200, R"([1896091200000])", false},
        {200, "1896091200000 and more", false},
        {200, "", false},
    };
    for (const Case& each : cases) {
        Engine::Shutdown();
        // The device is 400 days behind, so the date alone shows whether the answer was used.
        Clock::Simulate(noon.AddDays(-400), TimeSpan::FromHours(7));
        std::vector<std::string> asked;
        Http::SetResponder([&](const HttpCall& call) {
            asked.push_back(call.url);
            if (call.url == route) {
                return HttpReply{.status = each.status, .body = each.body};
            }
            return HttpReply{.error = "No network connection"};
        });
        AsynDateTime& shared = AsynDateTime::Instance();
        shared.AsynInternetTime();
        Wait(2);
        // The extra parentheses keep the preprocessor from splitting the braced list at its
        // commas.
        EXPECT_EQ(asked, (Texts{"http://127.0.0.1/", route})) << each.body;
        EXPECT_EQ(shared.IsSynchronised(), each.used) << each.status << " " << each.body;
        EXPECT_EQ(AsynDateTime::Now().Format("yyyy-MM-dd HH"),
                  each.used ? "2030-01-31 12" : Clock::Now().Format("yyyy-MM-dd HH"))
            << each.body;
    }

    // The outside time server comes first; the game server is not asked when it answers.
    Engine::Shutdown();
    requests = 0;
    // The loop left its own responder in place, so the one with the date has to be set again.
    ServeDate(NOON_HEADER);
    AsynDateTime::Instance().AsynInternetTime();
    Wait(2);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(AsynDateTime::Instance().IsSynchronised());

    // With no game server to ask there is nothing more to try.
    Engine::Shutdown();
    Config::Set("services.url", "");
    requests = 0;
    ServeDate("yesterday");
    AsynDateTime::Instance().AsynInternetTime();
    Wait(2);
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(AsynDateTime::Instance().IsSynchronised());
}

TEST_F(ClocksTest, ACountToADateShowsZeroOnlyWhenATickLandsOnIt) {
    for (const bool lands : {true, false}) {
        Texts seen;
        CountDownClock::CreateClockInstance(false).StartCountDown(
            noon, [&](const std::string& text) { seen.push_back(text); },
            [&] { seen.push_back("out"); });
        // 3661 seconds before noon is 1 h 1 min 1 s. A tick exactly on noon shows zero and leaves
        // "out" to the next one; if the ticks skip noon, zero is never shown. Either way "out"
        // comes once.
        for (const int second : {-3661, lands ? 0 : 1, 2}) {
            AsynDateTime::Instance().OnTick.Raise(noon.AddSeconds(second));
        }
        EXPECT_EQ(seen, (lands ? Texts{"01:01:01", "00:00:00", "out"} : Texts{"01:01:01", "out"}));
    }
}

TEST_F(ClocksTest, ADurationFollowsGameTimeAndNeverGoesBelowZero) {
    Texts seen;
    CountDownClock& clock = CountDownClock::CreateClockInstance(false);
    const auto start = [&](int seconds) {
        seen.clear();
        clock.StartCountdown(
            0, 0, seconds, [&](const std::string& text) { seen.push_back(text); },
            [&] { seen.push_back("out"); });
    };
    start(2);
    Time::SetScale(0);
    Wait(3);
    // Two texts appear although game time stands still; zero and "out" have to wait until it runs
    // again.
    EXPECT_EQ(seen, (Texts{"00:00:02", "00:00:01"}));
    Time::SetScale(1);
    Wait(3);
    EXPECT_EQ(seen, (Texts{"00:00:02", "00:00:01", "00:00:00", "out"}));

    start(0);
    Wait(3);
    // The second text would be one below zero and is held at zero.
    EXPECT_EQ(seen, (Texts{"00:00:00", "00:00:00", "out"}));
}

TEST_F(ClocksTest, ANumberCountsToMinusOneAndCanPause) {
    std::vector<int> seen;
    Wait(1);
    CountDownNumber& number = CountDownNumber::CreateClockInstance(false);
    number.StartCount(1, 3, [&](int value) { seen.push_back(value); });
    Wait(1.5);
    number.PauseCount();
    Wait(5);
    EXPECT_EQ(seen, (std::vector{3, 2}));
    number.ResumeCount();
    Wait(9);
    // The five paused seconds added nothing, and nine more seconds do not take the count past -1.
    EXPECT_EQ(seen, (std::vector{3, 2, 1, 0, -1}));
}

TEST_F(ClocksTest, TheBestSaleLabelShowsOnlyDuringTheFirstDay) {
    GAMESTATE::dataBestSale = DataBestSale{.totalDaySale = 1};
    // Two hours in, 22 of the 24 are left, and the half second waited brings the label to
    // 21:59:59. A sale that starts in an hour, or began a full day ago, hides it.
    for (const auto& [hoursAgo, shown] : {std::pair{2, "21:59:59"}, {-1, ""}, {24, ""}}) {
        GAMESTATE::timeStartBestSaleInDevice = Clock::UtcNow().AddHours(-hoursAgo);
        SceneObject& offer = SceneObject::Create("offer");
        Text& label = offer.AddChild("label").Add<Text>();
        offer.Add<CountTimeBestSale>().txtTimeBestSale = label;
        Wait(0.5);
        EXPECT_EQ(label.Object().IsActiveSelf() ? label.GetText() : "", shown);
    }
    // Both values are static and would otherwise outlast this test.
    GAMESTATE::dataBestSale.reset();
    GAMESTATE::timeStartBestSaleInDevice = {};
}

}  // namespace
