/*
 * Checks HTTP requests from the public calls down to the transport, against small servers on
 * loopback. Most tests start a request through Http, wait for it with Finished and compare both
 * the reply and what the server received. Http keeps its responder, router and network switch for
 * the whole process, not for one request. The later tests use a transport of their own, to watch
 * the curl library being loaded and released and to meet a TLS server whose certificate must be
 * refused.
 */
#include "engine/net/http.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <memory>
#include <thread>

#include "engine/net/http_transport.h"
#include "support/loopback_server.h"

using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Waits on a copy of the request and returns it; copies follow the same call, so the caller's own
// handle sees the outcome too. If the wait runs out the test is marked as failed but the request
// is still returned, unfinished.
HttpRequest Finished(HttpRequest request) {
    EXPECT_TRUE(LoopbackServer::Await([&] { return request.IsDone(); }));
    return request;
}

std::string Site(const std::string& request) {
    // Each page stands for one kind of answer: a plain one, redirects that end, circle or leave
    // the web, one of 100,000 bytes, and one that promises 50 bytes and sends 4.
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
        // The spaces tie the match to the whole path in the request line, as in "GET /page
        // HTTP/1.1", so a longer path that merely starts the same is not taken for it.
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

    // Only the headers of the final reply count: the redirect's own Date and Location are gone,
    // and a name is found whatever its case.
    const HttpRequest redirected = Finished(Http::Get(server.Url("/moved")));
    EXPECT_EQ(redirected.Header("dATE"), "today");
    EXPECT_EQ(redirected.Header("Location"), "");

    // An error status is a complete reply, so its body is kept, unlike that of a broken transfer.
    const HttpRequest missing = Finished(Http::Get(server.Url("/other")));
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.Status(), 404);
    EXPECT_EQ(missing.Body(), "nothing here");
}

TEST(HttpTest, ABadReplyIsAnErrorWithNoBody) {
    const LoopbackServer server(Site);
    for (const char* path : {"/loop", "/escape", "/large", "/cut", "/rubbish"}) {
        // The limit of 1000 bytes matters only to the large page; the other four fail for reasons
        // of their own.
        const HttpRequest request = Finished(Http::Get(server.Url(path), {.maxReplyBytes = 1000}));
        EXPECT_NE(request.Error(), "") << path;
        EXPECT_EQ(request.Body(), "") << path;
    }
}

TEST(HttpTest, ASilentServerHoldsUpNothingElseAndTimesOut) {
    const LoopbackServer server(Site);
    // Two requests are left hanging, one with its handle dropped, while a third completes and a
    // fourth runs into its own short limit. The long limit keeps the first one open until the last
    // check.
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
    // The list is built before the loop begins, so all five requests have been started when the
    // first is awaited. The third swaps the leading "http" for "ftp"; the last two carry a line
    // break that would otherwise begin a header line of its own.
    for (const HttpRequest& request :
         {Http::Get(""), Http::Get("file:///etc/passwd"), Http::Get("ftp" + page.substr(4)),
          Http::Get(page + "\r\nHost: x"), Http::Get(page, {.headers = {{"A", "b\r\nC: d"}}})}) {
        EXPECT_FALSE(Finished(request).Succeeded());
    }
    Http::UseNetwork(false);
    // Even a request that cannot go out is not finished on return; it fails later, like any other,
    // so callers meet one order of events.
    const HttpRequest offline = Http::Get(page);
    EXPECT_FALSE(offline.IsDone());
    EXPECT_FALSE(Finished(offline).Succeeded());
    EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpTest, AResponderAnswersOnTheNextPoll) {
    // The responder takes the place of the network, so the host is never looked up. The answer
    // waits for Poll, which is why the request is unfinished just before it.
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
        // No value means the call goes on to the network. The server therefore sees one request,
        // the page, and never the clock.
        return std::nullopt;
    });
    EXPECT_EQ(Finished(Http::Get(server.Url("/clock"))).Body(), "noon");
    EXPECT_EQ(Finished(Http::Get(server.Url("/page"))).Body(), "hello");
    EXPECT_EQ(server.Requests().size(), 1u);
    // The router outlives the test unless taken away, and would go on answering for those that
    // follow.
    Http::SetRouter({});
}

}  // namespace

namespace {

bool CurlIsLoaded() {
    // RTLD_NOLOAD finds the library only if it is already loaded and never loads it. A handle
    // found this way counts as one more user, so it has to be closed or the check itself would
    // keep the library in place.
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
    // The transport may sit idle for 100 milliseconds before it lets the library go.
    HttpTransport transport(std::chrono::milliseconds(100));
    const auto fetch = [&](const std::string& path, float timeoutSeconds) {
        auto transfer = std::make_shared<HttpTransfer>();
        transfer->call = {
            HttpCall::Method::Get, server.Url(path), {}, {.timeoutSeconds = timeoutSeconds}};
        transport.Start(transfer);
        // The transfer is shared with the transport, which fills in the reply; it is read only
        // after the atomic flag says it is finished.
        EXPECT_TRUE(LoopbackServer::Await([&] { return transfer->finished.load(); }));
        return transfer->reply;
    };
    // The first round shows the library being released, the second that a new call loads it again
    // and that it is released once more.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(fetch("/page", 5).body, "hello");
        EXPECT_TRUE(CurlIsLoaded());
        EXPECT_TRUE(LoopbackServer::Await([] { return !CurlIsLoaded(); })) << round;
    }
    // A transfer cut short may leave a lookup running on a thread of libcurl's, so the library
    // stays from then on.
    EXPECT_NE(fetch("/silent", 0.05f).error, "");
    // Three times the idle limit, so a release would have happened by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(CurlIsLoaded());
}

}  // namespace

namespace {

// Answers TLS on loopback with a certificate of its own making, which no authority signed.
class UnknownTlsServer {
public:
    UnknownTlsServer() {
        key.reset(EVP_EC_gen("P-256"));
        X509* certificate = X509_new();
        X509_set_version(certificate, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key.get());
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Subject and issuer are the same name, and the key signs its own certificate.
        X509_set_issuer_name(certificate, name);
        // Right for the address, so that only the missing authority can refuse it.
        X509_EXTENSION* names =
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(certificate, names, -1);
        X509_EXTENSION_free(names);
        // Signing comes last because the signature covers every field set before it.
        X509_sign(certificate, key.get(), EVP_sha256());
        context.reset(SSL_CTX_new(TLS_server_method()));
        SSL_CTX_use_certificate(context.get(), certificate);
        SSL_CTX_use_PrivateKey(context.get(), key.get());
        // The context holds its own reference to the certificate, so this one can be dropped.
        X509_free(certificate);

        listener = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the system pick a free one, which getsockname reads back below.
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener, 1);
        socklen_t length = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // Started last, since the thread uses the context and the listener. The socket is already
        // listening, so a client may connect as soon as the constructor returns.
        serving = std::thread([this] { ServeOne(); });
    }

    ~UnknownTlsServer() {
        // Wakes the thread if it is still waiting in accept. The socket is closed only after the
        // join, so the thread never works with a number that has been given to another file.
        shutdown(listener, SHUT_RDWR);
        serving.join();
        close(listener);
    }

    std::string Url() const { return fmt::format("https://127.0.0.1:{}/", port); }
    bool Greeted() const { return greeted; }

private:
    void ServeOne() {
        // The client hangs up mid-handshake, so a write may meet a closed socket: that must fail
        // the write, not end the test program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0) {
            return;
        }
        SSL* tls = SSL_new(context.get());
        SSL_set_fd(tls, client);
        // The client leaves during the handshake, once it has read the certificate.
        SSL_accept(tls);
        // The handshake is expected to fail, so its result is not used; having left the initial
        // state shows that it had begun.
        greeted = SSL_get_state(tls) != TLS_ST_BEFORE;
        SSL_free(tls);
        // SSL_set_fd leaves the socket with its owner, so freeing the session does not close it.
        close(client);
    }

    struct FreeKey {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };
    struct FreeContext {
        void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
    };
    std::unique_ptr<EVP_PKEY, FreeKey> key;
    std::unique_ptr<SSL_CTX, FreeContext> context;
    int listener = -1;
    int port = 0;
    std::atomic<bool> greeted = false;
    std::thread serving;
};

TEST(HttpTest, AServerWhoseCertificateNoAuthoritySignedIsRefused) {
    const UnknownTlsServer server;
    HttpTransport transport;
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->call = {HttpCall::Method::Get, server.Url(), {}, {.timeoutSeconds = 5}};
    transport.Start(transfer);
    EXPECT_TRUE(LoopbackServer::Await([&] { return transfer->finished.load(); }));
    // Shows that the client really reached the handshake, so the error is not that of a connection
    // that never came about.
    EXPECT_TRUE(LoopbackServer::Await([&] { return server.Greeted(); }));
    EXPECT_THAT(transfer->reply.error, HasSubstr("certificate"));
    EXPECT_EQ(transfer->reply.body, "");
}

}  // namespace
