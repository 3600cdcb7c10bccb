#include "core/state/game_state.h"
#include "engine/net/http.h"
#include "engine/platform/clock.h"
#include "engine/platform/config.h"
#include "rewards/events/event_info.h"
#include "rewards/events/time_event.h"
#include "shop/shop_test.h"

namespace {

using EventTest = ShopTest;

TEST_F(EventTest, BoughtCoinsArriveOnceAndARefusedPaymentBringsNone) {
    StartOn("Event");
    TestStore& store = ConnectStore();
    Run("tap btnCoins\ntap ecoin499\nwait 1\nexpect coineventE 2000\ntap btnOk\nwait 1");
    store.declines = true;
    Run("tap ecoin199\nwait 1\nexpect popup DialogConfirm\nexpect coineventE 2000");
    // One press closes the message, the next the panel, the third the screen.
    Run("back\nwait 1\nback\nwait 1\nexpect scene Event\nback\nuntil scene Home");
}

TEST_F(EventTest, NetworkTimeCorrectsThePhaseUnlessItsDateIsRubbish) {
    StartOn("Event");
    const DateTime begin{2040, 1, 5, 3, 0, 0, DateTimeKind::Utc};
    GAMESTATE::eventInfo = {1, begin.ToEpochMilliseconds(), begin.AddHours(1).ToEpochMilliseconds(),
                            true};
    Wait(1);
    Config::Set("time.url", "http://127.0.0.1/");
    const auto statusAt = [this](const std::string& date) {
        Http::SetResponder([date](const HttpCall&) {
            return HttpReply{.status = 200, .headers = {{"Date", date}}};
        });
        TimeEvent::Instance().OnAwake();
        Wait(0.2);
        return TimeEvent::status;
    };
    EXPECT_EQ(statusAt("Thu, 05 Jan 2040 03:04:59 GMT"), TimeEvent::Status::Running);
    EXPECT_NEAR(TimeEvent::seconds, 56 * 60, 1);
    for (const char* rubbish : {"", "Thu, 5", "Thu, xx Jan 2040 03:04:59 GMT",
                                "Thu, 45 Jan 2040 03:04:59 GMT", "Thu, 05 Jan 2040 77:04:59 GMT"}) {
        EXPECT_EQ(statusAt(rubbish), TimeEvent::Status::Running) << rubbish;
    }
    EXPECT_EQ(statusAt("Thu, 05 Jan 2040 04:01:00 GMT"), TimeEvent::Status::GiftPhase);
}

}  // namespace
