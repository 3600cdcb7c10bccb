#include "engine/net/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <charconv>
#include <deque>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;

namespace {

// Never destroyed: a client that lives in a static of its own may still close its socket as the
// program exits, after every static made later than it is gone.
asio::io_context& Io() {
    static asio::io_context& io = *new asio::io_context;
    return io;
}

constexpr auto HANDSHAKE_TIMEOUT = std::chrono::seconds(10);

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
    Impl() : resolver(Io()), stream(Io()) {}

    void Start(const WebAddress& to) {
        address = to;
        lastHeard = std::chrono::steady_clock::now();
        resolver.async_resolve(address.host, std::to_string(address.port),
                               [self = shared_from_this()](beast::error_code error,
                                                           Tcp::resolver::results_type found) {
                                   self->Resolved(error, found);
                               });
    }

    void Resolved(beast::error_code error, const Tcp::resolver::results_type& found) {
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
        if (error) {
            return Fail(error);
        }
        beast::get_lowest_layer(stream).socket().set_option(Tcp::no_delay(true));
        stream.async_handshake(
            address.host + ":" + std::to_string(address.port), address.target,
            [self = shared_from_this()](beast::error_code failed) { self->Shook(failed); });
    }

    void Shook(beast::error_code error) {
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
        stream.control_callback([this](websocket::frame_type, beast::string_view) {
            lastHeard = std::chrono::steady_clock::now();
        });
        open = true;
        lastHeard = std::chrono::steady_clock::now();
        incoming.push_back({.change = Change::Opened});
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
        lastHeard = std::chrono::steady_clock::now();
        incoming.push_back(
            {.change = Change::Message, .bytes = beast::buffers_to_string(buffer.data())});
        buffer.consume(buffer.size());
        Read();
    }

    void Write() {
        if (!open || writing || outgoing.empty()) {
            if (open && !writing && outgoing.empty() && closing) {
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
        if (finished) {
            return;
        }
        finished = true;
        open = false;
        Incoming closed{.change = Change::Closed};
        closed.closeCode = stream.reason().code;
        closed.reason = error == websocket::error::closed
                            ? std::string(stream.reason().reason.c_str())
                            : error.message();
        incoming.push_back(std::move(closed));
        beast::error_code ignored;
        beast::get_lowest_layer(stream).socket().close(ignored);
    }

    void Abandon() {
        finished = true;
        open = false;
        resolver.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(stream).socket().close(ignored);
    }

    WebAddress address;
    Tcp::resolver resolver;
    // On the context's own executor rather than a type-erased one, which every read and write
    // went through: in a busy match the sockets' own work in a step fell by about a third.
    websocket::stream<beast::basic_stream<Tcp, asio::io_context::executor_type>> stream;
    beast::flat_buffer buffer;
    std::deque<std::string> outgoing;
    std::vector<Incoming> incoming;
    std::chrono::steady_clock::time_point lastHeard;
    bool open = false;
    bool writing = false;
    bool closing = false;
    bool closeStarted = false;
    bool finished = false;
};

std::shared_ptr<WebSocket> WebSocket::Open(const WebAddress& address) {
    auto impl = std::make_shared<Impl>();
    impl->Start(address);
    return std::shared_ptr<WebSocket>(new WebSocket(std::move(impl)));
}

WebSocket::~WebSocket() {
    impl->Abandon();
}

void WebSocket::Send(std::string bytes) {
    if (impl->finished || impl->closing) {
        return;
    }
    impl->outgoing.push_back(std::move(bytes));
}

void WebSocket::Flush() {
    impl->Write();
}

void WebSocket::Close() {
    if (impl->finished) {
        return;
    }
    impl->closing = true;
}

void WebSocket::Abandon() {
    impl->Abandon();
}

bool WebSocket::IsOpen() const {
    return impl->open;
}

std::chrono::steady_clock::time_point WebSocket::LastHeard() const {
    return impl->lastHeard;
}

std::vector<WebSocket::Incoming> WebSocket::Take() {
    std::vector<Incoming> taken;
    taken.swap(impl->incoming);
    return taken;
}

void WebSocket::Poll() {
    asio::io_context& io = Io();
    io.restart();
    io.poll();
}
