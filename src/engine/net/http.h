// HTTP requests that never block a step: a sequence starts one and polls it. Until UseNetwork is
// called every request fails as if offline, unless a test answers it through SetResponder.
//
//     HttpRequest request = Http::Get(url);
//     while (!request.IsDone()) {
//         co_await NextFrame();
//     }
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    HttpHeaders headers;
    float timeoutSeconds = 15;
    std::size_t maxReplyBytes = 8 << 20;
};

struct HttpCall {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string body;
    HttpOptions options;
};

struct HttpReply {
    int status = 0;  // Zero when no server answered.
    std::string body;
    HttpHeaders headers;
    std::string error;
};

// A handle to one request. Copies share it, and dropping the last copy abandons it.
class HttpRequest {
public:
    // Never true before the next step, even for a request that fails at once.
    bool IsDone() const { return state->done; }

    // Empty on success. A status of 400 or more is an error too, but keeps its body and headers.
    const std::string& Error() const { return state->reply.error; }
    bool Succeeded() const { return IsDone() && Error().empty(); }

    int Status() const { return state->reply.status; }
    const std::string& Body() const { return state->reply.body; }

    // A reply header by its name in any letter case; empty when there is none.
    std::string Header(std::string_view name) const;

private:
    friend class Http;

    struct State {
        bool done = false;
        HttpReply reply;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

class Http {
public:
    using Responder = std::function<HttpReply(const HttpCall& call)>;

    // Only http and https are spoken; any other address, or an empty one, ends in an error.
    static HttpRequest Get(std::string_view url, HttpOptions options = {});
    static HttpRequest Post(std::string_view url, std::string body, HttpOptions options = {});

    // Moves every request along. The engine calls it once a step.
    static void Poll();

    static void UseNetwork(bool enabled);

    // Answers requests in place of the network, on the next step. An empty function removes it.
    static void SetResponder(Responder responder);

    // Answers the requests that the router gives a reply for, on the next step, and lets the rest
    // go their usual way. An empty function removes it.
    using Router = std::function<std::optional<HttpReply>(const HttpCall& call)>;
    static void SetRouter(Router router);

private:
    struct Service;

    static HttpRequest Send(HttpCall call);
};
