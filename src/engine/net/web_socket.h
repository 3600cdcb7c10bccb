// One WebSocket client connection that never blocks: opening, reading and writing all move along
// only inside Poll, which the engine calls twice a step. What arrives waits in the connection's
// queue until its owner takes it; what the owner sends waits until the next Poll writes it.
// Binary messages only, each at most MAX_MESSAGE_BYTES.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// ws://host:port/path, split. Only addresses that need no TLS are spoken.
struct WebAddress {
    std::string host;
    std::uint16_t port = 0;
    std::string target = "/";

    // Nothing for anything but ws:// (and http://) with a plain host and a port in range.
    static bool Parse(std::string_view url, WebAddress& address);
    std::string HttpUrl(std::string_view path) const;
};

class WebSocket {
public:
    static constexpr std::size_t MAX_MESSAGE_BYTES = 1 << 20;

    enum class Change { Opened, Message, Closed };
    struct Incoming {
        Change change = Change::Message;
        std::string bytes;   // A message's bytes.
        int closeCode = 0;   // The peer's close code; 0 when the connection failed without one.
        std::string reason;  // Why it closed, for the log.
    };

    // Starts opening at once; Opened or Closed follows in a later Poll.
    static std::shared_ptr<WebSocket> Open(const WebAddress& address);
    ~WebSocket();

    // Queued; Flush starts writing what is queued.
    void Send(std::string bytes);
    void Flush();
    // Closes politely after what was sent; Closed follows.
    void Close();
    // Drops the connection at once; nothing more arrives.
    void Abandon();

    bool IsOpen() const;
    // When the peer last sent anything at all, its pings included.
    std::chrono::steady_clock::time_point LastHeard() const;
    std::vector<Incoming> Take();

    // Moves every connection along; never waits.
    static void Poll();

    struct Impl;

private:
    explicit WebSocket(std::shared_ptr<Impl> impl) : impl(std::move(impl)) {}

    std::shared_ptr<Impl> impl;
};
