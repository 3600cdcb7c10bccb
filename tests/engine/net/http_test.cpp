#include "engine/net/http.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include "engine/net/http_transport.h"
#include "support/loopback_server.h"

using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

HttpRequest Finished(HttpRequest request) {
    EXPECT_TRUE(LoopbackServer::Await([&] { return request.IsDone(); }));
    return request;
}

std::string Site(const std::string& request) {
    const std::pair<std::string, std::string> pages[] = {
        {"/page", LoopbackServer::Reply(200, "hello", {{"Date", "today"}})},
        {"/moved", LoopbackServer::Reply(302, "", {{"Location", "/page"}, {"Date", "old"}})},
        {"/loop", LoopbackServer::Reply(302, "", {{"Location", "/loop"}})},
        {"/escape", LoopbackServer::Reply(302, "", {{"Location", "file:///etc/passwd"}})},
        {"/large", LoopbackServer::Reply(200, std::string(100'000, 'x'))},
        {"/cut", "HTTP/1.1 200 -\r\nContent-Length: 50\r\n\r\nhalf"},
        {"/rubbish", "\x01\x02 no protocol at all"},
        {"/silent", ""},
    };
    for (const auto& [path, reply] : pages) {
        if (request.find(' ' + path + ' ') != request.npos) {
            return reply;
        }
    }
    return LoopbackServer::Reply(404, "nothing here");
}

TEST(HttpTest, CarriesBodiesAndHeadersBothWays) {
    const LoopbackServer server(Site);
    const HttpRequest posted =
        Finished(Http::Post(server.Url("/page"), "a\0b"s, {.headers = {{"X-Kind", "7"}}}));
    EXPECT_TRUE(posted.Succeeded());
    EXPECT_EQ(posted.Body(), "hello");
    EXPECT_THAT(server.Requests().at(0),
                AllOf(StartsWith("POST /page"), HasSubstr("X-Kind: 7"), EndsWith("\na\0b"s)));

    const HttpRequest redirected = Finished(Http::Get(server.Url("/moved")));
    EXPECT_EQ(redirected.Header("dATE"), "today");
    EXPECT_EQ(redirected.Header("Location"), "");

    const HttpRequest missing = Finished(Http::Get(server.Url("/other")));
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.Status(), 404);
    EXPECT_EQ(missing.Body(), "nothing here");
}

TEST(HttpTest, ABadReplyIsAnErrorWithNoBody) {
    const LoopbackServer server(Site);
    for (const char* path : {"/loop", "/escape", "/large", "/cut", "/rubbish"}) {
        const HttpRequest request = Finished(Http::Get(server.Url(path), {.maxReplyBytes = 1000}));
        EXPECT_NE(request.Error(), "") << path;
        EXPECT_EQ(request.Body(), "") << path;
    }
}

TEST(HttpTest, ASilentServerHoldsUpNothingElseAndTimesOut) {
    const LoopbackServer server(Site);
    const HttpRequest waiting = Http::Get(server.Url("/silent"), {.timeoutSeconds = 500});
    Http::Get(server.Url("/silent"));
    EXPECT_TRUE(Finished(Http::Get(server.Url("/page"))).Succeeded());
    EXPECT_THAT(Finished(Http::Get(server.Url("/silent"), {.timeoutSeconds = 0.05f})).Error(),
                HasSubstr("Timeout"));
    EXPECT_FALSE(waiting.IsDone());
}

TEST(HttpTest, WhatIsNotAWebRequestNeverLeaves) {
    const LoopbackServer server(Site);
    const std::string page = server.Url("/page");
    for (const HttpRequest& request :
         {Http::Get(""), Http::Get("file:///etc/passwd"), Http::Get("ftp" + page.substr(4)),
          Http::Get(page + "\r\nHost: x"), Http::Get(page, {.headers = {{"A", "b\r\nC: d"}}})}) {
        EXPECT_FALSE(Finished(request).Succeeded());
    }
    Http::UseNetwork(false);
    const HttpRequest offline = Http::Get(page);
    EXPECT_FALSE(offline.IsDone());
    EXPECT_FALSE(Finished(offline).Succeeded());
    EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpTest, AResponderAnswersOnTheNextPoll) {
    Http::SetResponder([](const HttpCall& call) { return HttpReply{200, call.body + "!"}; });
    const HttpRequest request = Http::Post("https://clans.invalid/", "hi");
    EXPECT_FALSE(request.IsDone());
    Http::Poll();
    EXPECT_EQ(request.Body(), "hi!");
}

}  // namespace

namespace {

TEST(HttpTest, ARouterAnswersWhatItTakesAndLetsTheRestThrough) {
    const LoopbackServer server(Site);
    Http::SetRouter([](const HttpCall& call) -> std::optional<HttpReply> {
        if (call.url.ends_with("/clock")) {
            return HttpReply{.status = 200, .body = "noon"};
        }
        return std::nullopt;
    });
    EXPECT_EQ(Finished(Http::Get(server.Url("/clock"))).Body(), "noon");
    EXPECT_EQ(Finished(Http::Get(server.Url("/page"))).Body(), "hello");
    EXPECT_EQ(server.Requests().size(), 1u);
    Http::SetRouter({});
}

}  // namespace

namespace {

bool CurlIsLoaded() {
    void* handle = dlopen("libcurl-gnutls.so.4", RTLD_LAZY | RTLD_NOLOAD);
    if (handle) {
        dlclose(handle);
    }
    return handle;
}

TEST(HttpTest, AnIdleTransportGivesItsLibraryBackAndOpensItAgainForTheNextCall) {
    if (CurlIsLoaded()) {
        GTEST_SKIP() << "another transport in this process holds the library";
    }
    const LoopbackServer server(Site);
    HttpTransport transport(std::chrono::milliseconds(100));
    const auto fetch = [&](const std::string& path, float timeoutSeconds) {
        auto transfer = std::make_shared<HttpTransfer>();
        transfer->call = {
            HttpCall::Method::Get, server.Url(path), {}, {.timeoutSeconds = timeoutSeconds}};
        transport.Start(transfer);
        EXPECT_TRUE(LoopbackServer::Await([&] { return transfer->finished.load(); }));
        return transfer->reply;
    };
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(fetch("/page", 5).body, "hello");
        EXPECT_TRUE(CurlIsLoaded());
        EXPECT_TRUE(LoopbackServer::Await([] { return !CurlIsLoaded(); })) << round;
    }
    // A transfer cut short may leave a lookup running on a thread of libcurl's, so the library
    // stays from then on.
    EXPECT_NE(fetch("/silent", 0.05f).error, "");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(CurlIsLoaded());
}

}  // namespace
