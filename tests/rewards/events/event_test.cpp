/*
 * Plays the event screen through Run commands and reads the results from stored keys, scene
 * components and the static fields of TimeEvent. Each test calls StartOn first, since what it taps
 * or looks up belongs to that screen. The clock test also swaps the HTTP responder, so the date
 * comes from the test.
 */
#include "core/state/game_state.h"
#include "engine/net/http.h"
#include "engine/platform/clock.h"
#include "engine/platform/config.h"
#include "engine/ui/widget.h"
#include "kit/buttons.h"
#include "rewards/events/event_info.h"
#include "rewards/events/exchange_award.h"
#include "rewards/events/manager.h"
#include "rewards/events/time_event.h"
#include "shop/shop_test.h"

namespace {

using EventTest = ShopTest;

TEST_F(EventTest, BoughtCoinsArriveOnceAndARefusedPaymentBringsNone) {
    StartOn("Event");
    TestStore& store = ConnectStore();
    Run("tap btnCoins\ntap ecoin499\nwait 1\nexpect coineventE 2000\ntap btnOk\nwait 1");
    // This is the store already connected, so the next purchase fails. A balance above 2000 would
    // mean that one of the two purchases paid too much.
    store.declines = true;
    Run("tap ecoin199\nwait 1\nexpect popup DialogConfirm\nexpect coineventE 2000");
    // One press closes the message, the next the panel, the third the screen.
    Run("back\nwait 1\nback\nwait 1\nexpect scene Event\nback\nuntil scene Home");
}

// An item that the coins do not reach yet shows a lock, in a corner where it covers no price.
TEST_F(EventTest, AnExchangeItemIsLockedUntilTheCoinsReachItsPrice) {
    const auto locked = [this](int coins) {
        Run(fmt::format("set coineventE {}\nopen Event\nwait 1\ntap btnExchange\nwait 0.5", coins));
        std::vector<int> prices;
        for (const Ref<ExchangeAward>& item : Scenes::FindFirst<Manager>()->exchange) {
            // A missing lock and one switched off both mean an open item.
            const SceneObject* lock = item->Object().Find("lock");
            if (!lock || !lock->IsActiveSelf()) {
                continue;
            }
            prices.push_back(item->acoinexchange);
            EXPECT_EQ(Kit::FaceOf(item->Object().Require<Button>()).sprite,
                      Sprite("ui/button_locked"));
            const Rect coin = item->Object().Find("icon")->Require<Widget>().WorldBounds();
            EXPECT_FALSE(lock->Require<Widget>().WorldBounds().Overlaps(coin))
                << item->acoinexchange;
        }
        return prices;
    };
    StartOn("Event");
    EXPECT_THAT(locked(12'000), testing::ElementsAre(20'000, 30'000, 50'000));
    // Coins equal to the price are enough: 50,000 opens the 50,000 item.
    EXPECT_THAT(locked(50'000), testing::IsEmpty());
}

TEST_F(EventTest, NetworkTimeCorrectsThePhaseUnlessItsDateIsRubbish) {
    StartOn("Event");
    const DateTime begin{2040, 1, 5, 3, 0, 0, DateTimeKind::Utc};
    GAMESTATE::eventInfo = {1, begin.ToEpochMilliseconds(), begin.AddHours(1).ToEpochMilliseconds(),
                            true};
    Wait(1);
    Config::Set("time.url", "http://127.0.0.1/");
    const auto statusAt = [this](const std::string& date) {
        // The date is captured by copy because the responder stays installed after this lambda
        // returns.
        Http::SetResponder([date](const HttpCall&) {
            return HttpReply{.status = 200, .headers = {{"Date", date}}};
        });
        TimeEvent::Instance().OnAwake();
        Wait(0.2);
        return TimeEvent::status;
    };
    EXPECT_EQ(statusAt("Thu, 05 Jan 2040 03:04:59 GMT"), TimeEvent::Status::Running);
    // The event ends at 04:00, and the 56 minutes count from 03:04. With the header's 59 seconds,
    // 3301 would be left, not 3360.
    EXPECT_NEAR(TimeEvent::seconds, 56 * 60, 1);
    for (const char* rubbish : {"", "Thu, 5", "Thu, xx Jan 2040 03:04:59 GMT",
                                "Thu, 45 Jan 2040 03:04:59 GMT", "Thu, 05 Jan 2040 77:04:59 GMT"}) {
        EXPECT_EQ(statusAt(rubbish), TimeEvent::Status::Running) << rubbish;
    }
    // A minute past the end; it also shows that a good date still counts after bad ones.
    EXPECT_EQ(statusAt("Thu, 05 Jan 2040 04:01:00 GMT"), TimeEvent::Status::GiftPhase);
}

}  // namespace
