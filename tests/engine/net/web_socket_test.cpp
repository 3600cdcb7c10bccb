// The connection as its owner sees it while the network thread reads on its own: what arrives while
// the owner takes nothing is held back, not lost, and comes out whole and in order.
#include "engine/net/web_socket.h"

#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <functional>
#include <thread>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using Tcp = asio::ip::tcp;

constexpr int MESSAGES = 40;
constexpr std::size_t MESSAGE_BYTES = 256 * 1024;  // Ten times the untaken share in all.
constexpr auto PATIENCE = std::chrono::seconds(20);
constexpr int CLOSE_CODE = 4000;

// Accepts one connection on a port of its own and serves it on a thread of its own.
class OneClientServer {
public:
    using Serve = std::function<void(websocket::stream<Tcp::socket>&, beast::error_code&)>;

    explicit OneClientServer(Serve serve)
        : acceptor(io, Tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        thread = std::thread([this, serve = std::move(serve)] {
            beast::error_code error;
            websocket::stream<Tcp::socket> ws(acceptor.accept(error));
            ws.accept(error);
            ws.binary(true);
            serve(ws, error);
        });
    }
    ~OneClientServer() { thread.join(); }

    WebAddress Address() const {
        return {.host = "127.0.0.1", .port = acceptor.local_endpoint().port(), .target = "/"};
    }

private:
    asio::io_context io;
    Tcp::acceptor acceptor;
    std::thread thread;
};

// Sends the numbered messages as fast as it can, then closes with a code.
OneClientServer::Serve Flood(std::size_t bytes = MESSAGE_BYTES) {
    return [bytes](websocket::stream<Tcp::socket>& ws, beast::error_code& error) {
        for (int each = 0; each < MESSAGES && !error; ++each) {
            ws.write(asio::buffer(std::string(bytes, static_cast<char>('A' + each))), error);
        }
        ws.close(websocket::close_reason(static_cast<websocket::close_code>(CLOSE_CODE), "done"),
                 error);
        beast::flat_buffer rest;
        while (!error) {
            ws.read(rest, error);
        }
    };
}

// Sends back each message it reads, until the client closes.
void Echo(websocket::stream<Tcp::socket>& ws, beast::error_code& error) {
    while (!error) {
        beast::flat_buffer message;
        ws.read(message, error);
        if (!error) {
            ws.write(message.data(), error);
        }
    }
}

// Takes until the close, or until patience runs out.
void TakeAll(WebSocket& socket, std::vector<WebSocket::Incoming>& heard) {
    const auto end = std::chrono::steady_clock::now() + PATIENCE;
    while ((heard.empty() || heard.back().change != WebSocket::Change::Closed) &&
           std::chrono::steady_clock::now() < end) {
        for (WebSocket::Incoming& incoming : socket.Take()) {
            heard.push_back(std::move(incoming));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(WebSocketTest, AFloodLeftUntakenArrivesWholeAndInOrderBeforeTheCloseCode) {
    OneClientServer flooder(Flood());
    const std::shared_ptr<WebSocket> socket = WebSocket::Open(flooder.Address());
    // Long enough for the network thread to fill its share and wait for a Take.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::vector<WebSocket::Incoming> heard;
    TakeAll(*socket, heard);
    ASSERT_EQ(heard.size(), MESSAGES + 2U);
    EXPECT_EQ(heard.front().change, WebSocket::Change::Opened);
    for (int each = 0; each < MESSAGES; ++each) {
        const WebSocket::Incoming& message = heard[each + 1];
        ASSERT_EQ(message.change, WebSocket::Change::Message);
        EXPECT_EQ(message.bytes, std::string(MESSAGE_BYTES, static_cast<char>('A' + each)));
    }
    EXPECT_EQ(heard.back().closeCode, CLOSE_CODE);
    EXPECT_EQ(heard.back().reason, "done");
    EXPECT_FALSE(socket->IsOpen());
}

TEST(WebSocketTest, WhatIsFlushedGoesOutWhetherItComesStepAfterStepOrAfterAPause) {
    // Flushes in quick succession let the network thread look for them on its own instead of
    // being woken; pauses about as long as it keeps looking end that, on either side of its end.
    OneClientServer echo(Echo);
    const std::shared_ptr<WebSocket> socket = WebSocket::Open(echo.Address());
    std::vector<WebSocket::Incoming> heard;
    const auto until = [&](std::size_t count) {
        const auto end = std::chrono::steady_clock::now() + PATIENCE;
        while (heard.size() < count && std::chrono::steady_clock::now() < end) {
            for (WebSocket::Incoming& incoming : socket->Take()) {
                heard.push_back(std::move(incoming));
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return heard.size() >= count;
    };
    ASSERT_TRUE(until(1));
    ASSERT_EQ(heard.front().change, WebSocket::Change::Opened);
    std::vector<std::string> sent;
    const auto send = [&] {
        sent.push_back("message " + std::to_string(sent.size()));
        socket->Send(sent.back());
        socket->Flush();
    };
    for (const int pauseMs : {0, 16, 60, 95, 100, 105, 110, 150, 250}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        for (int step = 0; step < 10; ++step) {
            send();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One alone after the run, which must not wait for a look that never comes.
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
        send();
        ASSERT_TRUE(until(sent.size() + 1)) << "after a pause of " << pauseMs << " ms";
    }
    ASSERT_EQ(heard.size(), sent.size() + 1);
    for (std::size_t each = 0; each < sent.size(); ++each) {
        EXPECT_EQ(heard[each + 1].bytes, sent[each]);
    }
    socket->Close();
    socket->Flush();
    EXPECT_TRUE(until(sent.size() + 2));
    EXPECT_EQ(heard.back().change, WebSocket::Change::Closed);
}

struct Letter : WebSocket::Decoded {
    char letter = 0;
};

TEST(WebSocketTest, EachMessageComesWithWhatTheDecoderMadeOfItAndWhatThatHoldsIsCounted) {
    OneClientServer flooder(Flood(16));
    const std::shared_ptr<WebSocket> socket =
        WebSocket::Open(flooder.Address(), [](std::string_view bytes) {
            auto decoded = std::make_unique<Letter>();
            decoded->letter = bytes.front();
            // Each message's decoding holds more than may wait untaken.
            decoded->heldBytes = 4 * WebSocket::MAX_MESSAGE_BYTES + 1;
            return decoded;
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::vector<WebSocket::Incoming> heard;
    for (WebSocket::Incoming& incoming : socket->Take()) {
        heard.push_back(std::move(incoming));
    }
    // The reading waited after the first message, small as it was.
    EXPECT_EQ(heard.size(), 2U);
    TakeAll(*socket, heard);
    ASSERT_EQ(heard.size(), MESSAGES + 2U);
    EXPECT_EQ(heard.front().decoded, nullptr);
    for (int each = 0; each < MESSAGES; ++each) {
        const WebSocket::Incoming& message = heard[each + 1];
        ASSERT_EQ(message.change, WebSocket::Change::Message);
        ASSERT_NE(message.decoded, nullptr);
        EXPECT_EQ(static_cast<const Letter&>(*message.decoded).letter, 'A' + each);
        EXPECT_EQ(message.bytes, std::string(16, static_cast<char>('A' + each)));
    }
    EXPECT_EQ(heard.back().closeCode, CLOSE_CODE);
}

}  // namespace
