#include "engine/net/web_socket.h"

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <charconv>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/platform/log.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;

namespace {

// The network thread and its context, started by the first connection, so that a run that opens
// none has no second thread. The context is never destroyed: a client that lives in a static of
// its own may still close its socket as the program exits, after every static made later than it
// is gone. The thread is stopped and joined at exit; what is handed over after that runs at once
// on the caller's thread, the only one left.
class NetThread {
public:
    static NetThread& Get() {
        static NetThread& running = *new NetThread;
        static const Joiner joiner{running};
        return running;
    }

    asio::io_context& Io() { return io; }

    // Runs `work` on the network thread, or here once that thread is gone.
    template <class Work>
    void Run(Work&& work) {
        if (stopped.load(std::memory_order_acquire)) {
            work();
            return;
        }
        asio::post(io, std::forward<Work>(work));
    }

    // Runs `work` on the network thread soon: at its next look while it paces, else as Run does.
    void RunSoon(std::function<void()> work) {
        if (stopped.load(std::memory_order_acquire)) {
            work();
            return;
        }
        {
            const std::scoped_lock lock(soonMutex);
            if (pacing) {
                soon.push_back(std::move(work));
                return;
            }
        }
        asio::post(io, [this, work = std::move(work)] {
            work();
            Woken();
        });
    }

private:
    // Waking a sleeping thread costs the waker 10 to 30 us on the machines measured, as much as
    // a busy step's own network work. So while handovers come in step after step, as in a match,
    // the network thread paces: it looks for them every PACE_TICK, and RunSoon only leaves its
    // work on the list. After PACE_IDLE without one it sleeps until woken again.
    static constexpr auto PACE_TICK = std::chrono::milliseconds(1);
    static constexpr auto PACE_AFTER = std::chrono::milliseconds(100);
    static constexpr int PACE_IDLE_TICKS = 100;

    // The network thread's, after a handover that had to wake it.
    void Woken() {
        const auto now = std::chrono::steady_clock::now();
        const bool often = now - lastWoken < PACE_AFTER;
        lastWoken = now;
        if (!often) {
            return;
        }
        {
            const std::scoped_lock lock(soonMutex);
            if (pacing) {
                return;
            }
            pacing = true;
        }
        idleTicks = 0;
        Tick();
    }

    void Tick() {
        pacer.expires_after(PACE_TICK);
        pacer.async_wait([this](boost::system::error_code error) {
            if (error) {
                return;
            }
            {
                const std::scoped_lock lock(soonMutex);
                due.swap(soon);
                if (due.empty() && ++idleTicks >= PACE_IDLE_TICKS) {
                    pacing = false;
                    return;
                }
            }
            if (!due.empty()) {
                idleTicks = 0;
            }
            for (std::function<void()>& work : due) {
                work();
            }
            due.clear();
            Tick();
        });
    }

    struct Joiner {
        NetThread& thread;
        ~Joiner() { thread.Stop(); }
    };

    NetThread() : guard(asio::make_work_guard(io)), pacer(io), thread([this] { Loop(); }) {}

    void Loop() {
        for (;;) {
            try {
                io.run();
                return;
            } catch (...) {
                // Nothing here may throw on purpose; should the library, the context goes on
                // for the other connections. The log is the game thread's, so it is not told.
            }
        }
    }

    void Stop() {
        io.stop();
        thread.join();
        stopped.store(true, std::memory_order_release);
    }

    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> guard;
    std::atomic<bool> stopped{false};
    // The network thread's.
    asio::steady_timer pacer;
    std::chrono::steady_clock::time_point lastWoken;
    int idleTicks = 0;
    std::vector<std::function<void()>> due;
    // Between the owner's thread and the network thread.
    std::mutex soonMutex;
    bool pacing = false;
    std::vector<std::function<void()>> soon;
    std::thread thread;
};

constexpr auto HANDSHAKE_TIMEOUT = std::chrono::seconds(10);
constexpr std::size_t UNTAKEN_LIMIT_BYTES = 4 * WebSocket::MAX_MESSAGE_BYTES;

}  // namespace

bool WebAddress::Parse(std::string_view url, WebAddress& address) {
    constexpr std::string_view SCHEMES[] = {"ws://", "http://"};
    bool known = false;
    for (std::string_view scheme : SCHEMES) {
        if (url.starts_with(scheme)) {
            url.remove_prefix(scheme.size());
            known = true;
        }
    }
    if (!known) {
        return false;
    }
    const std::size_t slash = url.find('/');
    const std::string_view authority = url.substr(0, slash);
    address.target = slash == url.npos ? "/" : std::string(url.substr(slash));
    const std::size_t colon = authority.rfind(':');
    if (colon == authority.npos || colon == 0) {
        return false;
    }
    address.host = std::string(authority.substr(0, colon));
    for (char each : address.host) {
        const bool allowed =
            std::isalnum(static_cast<unsigned char>(each)) || each == '.' || each == '-';
        if (!allowed) {
            return false;
        }
    }
    const std::string_view port = authority.substr(colon + 1);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (error != std::errc() || end != port.data() + port.size() || value == 0 || value > 65535) {
        return false;
    }
    address.port = static_cast<std::uint16_t>(value);
    return true;
}

std::string WebAddress::HttpUrl(std::string_view path) const {
    return "http://" + host + ":" + std::to_string(port) + std::string(path);
}

struct WebSocket::Impl : std::enable_shared_from_this<Impl> {
    using Clock = std::chrono::steady_clock;

    // A message on its way out: its bytes, or what makes them on the network thread.
    struct Outgoing {
        std::string bytes;
        std::shared_ptr<Maker> make;
    };

    explicit Impl(Decoder decoder)
        : resolver(NetThread::Get().Io()),
          stream(NetThread::Get().Io()),
          decoder(std::move(decoder)) {}

    // --- The network thread's. ---

    void Start(const WebAddress& to) {
        address = to;
        resolver.async_resolve(address.host, std::to_string(address.port),
                               [self = shared_from_this()](beast::error_code error,
                                                           Tcp::resolver::results_type found) {
                                   self->Resolved(error, found);
                               });
    }

    void Resolved(beast::error_code error, const Tcp::resolver::results_type& found) {
        if (finished) {
            return;
        }
        if (error) {
            return Fail(error);
        }
        beast::get_lowest_layer(stream).expires_after(HANDSHAKE_TIMEOUT);
        beast::get_lowest_layer(stream).async_connect(
            found, [self = shared_from_this()](beast::error_code failed, const Tcp::endpoint&) {
                self->Connected(failed);
            });
    }

    void Connected(beast::error_code error) {
        if (finished) {
            return;
        }
        if (error) {
            return Fail(error);
        }
        beast::error_code ignored;
        beast::get_lowest_layer(stream).socket().set_option(Tcp::no_delay(true), ignored);
        stream.async_handshake(
            address.host + ":" + std::to_string(address.port), address.target,
            [self = shared_from_this()](beast::error_code failed) { self->Shook(failed); });
    }

    void Shook(beast::error_code error) {
        if (finished) {
            return;
        }
        if (error) {
            return Fail(error);
        }
        beast::get_lowest_layer(stream).expires_never();
        // Both sides' pings keep a connection alive, and the client owner judges silence itself.
        websocket::stream_base::timeout timeouts =
            websocket::stream_base::timeout::suggested(beast::role_type::client);
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        stream.set_option(timeouts);
        stream.binary(true);
        stream.read_message_max(MAX_MESSAGE_BYTES);
        stream.control_callback([this](websocket::frame_type, beast::string_view) { Heard(); });
        open = true;
        Heard();
        Arrive({.change = Change::Opened});
        Read();
        Write();
    }

    void Read() {
        stream.async_read(buffer,
                          [self = shared_from_this()](beast::error_code error, std::size_t) {
                              self->WasRead(error);
                          });
    }

    void WasRead(beast::error_code error) {
        if (error) {
            return Fail(error);
        }
        Heard();
        // The decoder reads the message where it lies; its bytes are copied out only to be kept.
        const std::string_view bytes(static_cast<const char*>(buffer.data().data()), buffer.size());
        Incoming message{.change = Change::Message};
        if (decoder) {
            message.decoded = decoder(bytes);
        }
        if (!message.decoded || !message.decoded->replacesBytes) {
            message.bytes = std::string(bytes);
        }
        buffer.consume(buffer.size());
        const bool room = Arrive(std::move(message));
        if (room) {
            Read();
        }
    }

    // What the owner flushed joins what is still being written, each message made that is to be
    // made here.
    void TakeHanded() {
        {
            const std::scoped_lock lock(mutex);
            handOverPosted = false;
            taking.swap(handed);
            closeWanted = closeHanded;
        }
        for (Outgoing& each : taking) {
            if (!each.make || each.make->Make(each.bytes)) {
                outgoing.push_back(std::move(each.bytes));
            }
        }
        taking.clear();
        Write();
    }

    void Write() {
        if (!open || writing || outgoing.empty()) {
            if (open && !writing && outgoing.empty() && closeWanted) {
                StartClose();
            }
            return;
        }
        writing = true;
        stream.async_write(asio::buffer(outgoing.front()),
                           [self = shared_from_this()](beast::error_code error, std::size_t) {
                               self->Written(error);
                           });
    }

    void Written(beast::error_code error) {
        writing = false;
        if (error) {
            return Fail(error);
        }
        outgoing.pop_front();
        Write();
    }

    void StartClose() {
        if (closeStarted) {
            return;
        }
        closeStarted = true;
        stream.async_close(websocket::close_code::normal,
                           [self = shared_from_this()](beast::error_code) {
                               // The read that is still waiting reports the end.
                           });
    }

    void Fail(beast::error_code error) {
        if (finished.exchange(true)) {
            return;
        }
        open = false;
        Incoming closed{.change = Change::Closed};
        closed.closeCode = stream.reason().code;
        closed.reason = error == websocket::error::closed
                            ? std::string(stream.reason().reason.c_str())
                            : error.message();
        Arrive(std::move(closed));
        beast::error_code ignored;
        beast::get_lowest_layer(stream).socket().close(ignored);
    }

    void Drop() {
        finished = true;
        open = false;
        resolver.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(stream).socket().close(ignored);
    }

    void Heard() { lastHeard = Clock::now().time_since_epoch().count(); }

    // False once the owner has left so much untaken that reading waits for its next Take: a game
    // that stops stepping holds the peer back as the socket's own buffers did, not its memory.
    bool Arrive(Incoming change) {
        const std::scoped_lock lock(mutex);
        if (abandoned) {
            return true;
        }
        arrivedBytes += change.bytes.size() + (change.decoded ? change.decoded->heldBytes : 0);
        incoming.push_back(std::move(change));
        readHeld = arrivedBytes > UNTAKEN_LIMIT_BYTES;
        return !readHeld;
    }

    WebAddress address;
    Tcp::resolver resolver;
    // On the context's own executor rather than a type-erased one, which every read and write
    // went through: in a busy match the sockets' own work in a step fell by about a third.
    websocket::stream<beast::basic_stream<Tcp, asio::io_context::executor_type>> stream;
    beast::flat_buffer buffer;
    std::deque<std::string> outgoing;
    std::vector<Outgoing> taking;  // What the last Flush handed over, being made and queued.
    bool writing = false;
    bool closeWanted = false;
    bool closeStarted = false;
    // Set before the network thread first sees the connection, and never again.
    const Decoder decoder;

    // --- Between the two: under the mutex. ---

    std::mutex mutex;
    std::vector<Outgoing> handed;  // Flushed by the owner, not yet taken by the network thread.
    bool closeHanded = false;
    bool handOverPosted = false;
    bool abandoned = false;  // Once set, nothing more arrives.
    std::vector<Incoming> incoming;
    std::size_t arrivedBytes = 0;  // In `incoming`.
    bool readHeld = false;         // No read waits; the next Take starts one.

    // --- Between the two: atomic. ---

    std::atomic<bool> open{false};
    std::atomic<bool> finished{false};  // Failed, closed or abandoned: nothing more goes out.
    std::atomic<Clock::rep> lastHeard{Clock::now().time_since_epoch().count()};

    // --- The owner's. ---

    std::vector<Outgoing> unsent;  // Sent since the last Flush.
    bool closing = false;
    bool closeGiven = false;  // The close went to the network thread with a Flush.
    bool left = false;        // Abandoned by the owner.
};

std::shared_ptr<WebSocket> WebSocket::Open(const WebAddress& address, Decoder decoder) {
    Log::Info("reaching ws://{}:{}", address.host, address.port);
    auto impl = std::make_shared<Impl>(std::move(decoder));
    NetThread::Get().Run([impl, address] { impl->Start(address); });
    return std::shared_ptr<WebSocket>(new WebSocket(std::move(impl)));
}

WebSocket::~WebSocket() {
    Abandon();
}

void WebSocket::Send(std::string bytes) {
    if (impl->left || impl->closing || impl->finished) {
        return;
    }
    impl->unsent.push_back({.bytes = std::move(bytes)});
}

void WebSocket::SendMade(std::shared_ptr<Maker> make) {
    if (impl->left || impl->closing || impl->finished) {
        return;
    }
    impl->unsent.push_back({.make = std::move(make)});
}

void WebSocket::Flush() {
    const bool closeNew = impl->closing && !impl->closeGiven;
    if (impl->left || (impl->unsent.empty() && !closeNew)) {
        return;
    }
    impl->closeGiven = impl->closing;
    bool post = false;
    {
        const std::scoped_lock lock(impl->mutex);
        for (Impl::Outgoing& each : impl->unsent) {
            impl->handed.push_back(std::move(each));
        }
        impl->closeHanded = impl->closing;
        post = !std::exchange(impl->handOverPosted, true);
    }
    impl->unsent.clear();
    if (post) {
        NetThread::Get().RunSoon([impl = impl] { impl->TakeHanded(); });
    }
}

void WebSocket::Close() {
    if (impl->left || impl->finished) {
        return;
    }
    impl->closing = true;
}

void WebSocket::Abandon() {
    if (std::exchange(impl->left, true)) {
        return;
    }
    {
        const std::scoped_lock lock(impl->mutex);
        impl->abandoned = true;
    }
    impl->unsent.clear();
    NetThread::Get().Run([impl = impl] { impl->Drop(); });
}

bool WebSocket::IsOpen() const {
    return !impl->left && impl->open;
}

std::chrono::steady_clock::time_point WebSocket::LastHeard() const {
    return Impl::Clock::time_point(Impl::Clock::duration(impl->lastHeard.load()));
}

std::vector<WebSocket::Incoming> WebSocket::Take() {
    std::vector<Incoming> taken;
    Take(taken);
    return taken;
}

void WebSocket::Take(std::vector<Incoming>& taken) {
    taken.clear();
    bool resume = false;
    {
        const std::scoped_lock lock(impl->mutex);
        taken.swap(impl->incoming);
        impl->arrivedBytes = 0;
        resume = std::exchange(impl->readHeld, false);
    }
    if (resume) {
        NetThread::Get().Run([impl = impl] { impl->Read(); });
    }
}
