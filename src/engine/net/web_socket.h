// One WebSocket client connection that never blocks its owner: opening, reading and writing all
// happen on the network thread, which every connection shares, so the owner's thread makes no
// socket call. What arrives waits in the connection's locked queue until its owner takes it; what
// the owner sends waits until its Flush hands it to the network thread, which writes it at once,
// or, while flushes come one after another as a match's steps do, at its next look (a millisecond
// at most), so that a step need not wake it. A message may also be handed over as what makes its
// bytes, which the network thread runs when it takes the message, in its place among the others.
// Binary messages only, each at most MAX_MESSAGE_BYTES. An owner may give the connection a decoder,
// which the network thread runs on each message as it arrives, so that the owner takes what it
// made of the message with the message.
//
// Threads: every call here is the owner's, from one thread (the game's). The socket, its buffers,
// what is being written and the decoder's runs belong to the network thread; the arrived queue
// (what each decoder run made of its message included) and what a Flush handed over are shared
// under a mutex, and whether it is open and when it last heard are atomic. The network thread is
// joined at exit.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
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
    // What a decoder made of one message; the owner's once it is taken.
    struct Decoded {
        virtual ~Decoded() = default;
        // About what it holds, counted with the message's bytes against what may wait untaken.
        std::size_t heldBytes = 0;
        // Set when it holds all that the owner takes of the message, whose bytes are then not
        // kept: the owner takes one thing made once, not the bytes beside it.
        bool replacesBytes = false;
    };
    // Runs on the network thread, once for each message, before the owner can take it: it reads
    // the bytes it is given and nothing that another thread holds. Null: nothing made of it.
    using Decoder = std::function<std::unique_ptr<Decoded>(std::string_view message)>;
    struct Incoming {
        Change change = Change::Message;
        std::string bytes;                 // A message's bytes, unless `decoded` replaces them.
        std::unique_ptr<Decoded> decoded;  // What the decoder made of them, if anything.
        int closeCode = 0;   // The peer's close code; 0 when the connection failed without one.
        std::string reason;  // Why it closed, for the log.
    };

    // Starts opening at once; Opened or Closed follows in a later Take.
    static std::shared_ptr<WebSocket> Open(const WebAddress& address, Decoder decoder = {});
    ~WebSocket();

    // Makes one message's bytes on the network thread; nothing goes out when it returns false. It
    // reads only what it holds, which nothing else changes until the network thread has let it
    // go, once made: an owner that keeps it may send it again once it alone holds it.
    struct Maker {
        virtual ~Maker() = default;
        virtual bool Make(std::string& bytes) = 0;
    };

    // Queued; Flush hands what is queued to the network thread, in order.
    void Send(std::string bytes);
    // The same, for a message whose bytes are made as the network thread takes it.
    void SendMade(std::shared_ptr<Maker> make);
    void Flush();
    // Closes politely, with the next Flush, after what was sent; Closed follows.
    void Close();
    // Drops the connection at once; nothing more arrives.
    void Abandon();

    bool IsOpen() const;
    // When the peer last sent anything at all, its pings included.
    std::chrono::steady_clock::time_point LastHeard() const;
    std::vector<Incoming> Take();
    // The same into `taken`, emptied first, whose room goes to the network thread for what comes
    // next: an owner that keeps it from one take to the next has neither thread build a queue.
    void Take(std::vector<Incoming>& taken);

    struct Impl;

private:
    explicit WebSocket(std::shared_ptr<Impl> impl) : impl(std::move(impl)) {}

    std::shared_ptr<Impl> impl;
};
